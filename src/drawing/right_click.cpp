// Right-click input: draws a line across the selected cells.
#include "drawing/right_click.h"

#include "core/settings.h"
#include "drawing/drawer.h"
#include "excel/excel.h"
#include "forms/display.h"

namespace tarvelo {
namespace {

// Turns the selected block into a course of start, bend and end, and hands that to the drawer. The
// course is kept twice, as cells and as points on the sheet, and each change of direction has to
// be made to both so that they agree. It begins as a diagonal with its bend in the middle, and
// CourseAcross then flattens it, stands it upright or moves the bend level with one end. The
// options come from the settings on each call.
struct SelectedBlock {
  excel::Area area;
  Point top_left;
  Point bottom_right;
};

struct Options {
  bool rising = false;
  bool slant_first = false;
  bool diagonal = false;
  // A single row or column is drawn like a block of several.
  bool always_cornered = false;
};

// From one corner of the block to the opposite one, with the bend in the middle.
Course Diagonal(const SelectedBlock& block, bool rising) {
  // A row stands for its bottom edge and a column for its left edge. Rows 3 to 5 and columns 2 to
  // 4 give start (2, 2), bend row 4 and end (5, 5).
  const auto& [area, top_left, bottom_right] = block;
  Course course{.cells = {.start = {area.first_row - 1, area.first_column},
                          .bend = {(area.first_row + area.last_row) / 2, 0},
                          .end = {area.last_row, area.last_column + 1}},
                .start = top_left,
                .bend = {(top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2},
                .end = bottom_right};
  // Only the heights are exchanged, so the line still runs from left to right.
  if (rising) {
    std::swap(course.cells.start.row, course.cells.end.row);
    std::swap(course.start.y, course.end.y);
  }
  return course;
}

Course CourseAcross(const SelectedBlock& block, const Options& options) {
  Course course = Diagonal(block, options.rising);
  if (options.diagonal) return course;

  auto& [start, bend, end] = course.cells;
  // Rows are tested first, so a single cell gets a flat line. The bend's row already fits: (7 + 7)
  // / 2 is 7.
  if (!options.always_cornered && block.area.RowCount() == 1) {
    start.row = end.row = block.area.last_row;
    course.start.y = course.bend.y = course.end.y = block.bottom_right.y;
  } else if (!options.always_cornered && block.area.ColumnCount() == 1) {
    bend.column = end.column = start.column;
    course.bend.x = course.end.x = course.start.x;
  } else {
    bend = {options.slant_first ? end.row : start.row, end.column};
    course.bend.y = options.slant_first ? course.end.y : course.start.y;
  }
  return course;
}

}  // namespace

void RightClick_LineDraw(Session& session) {
  const excel::EventsOff no_events{session.XlApp};
  const excel::ScreenUpdatingOff quiet{session.XlApp};
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  const excel::Area area = session.XlApp.Selection().AsRange().Bounds();
  if (area.last_column == sheet.ColumnCount() || area.last_row == sheet.RowCount()) {
    session.display.Message(u"最右列、または、最下行まで選ばないで下さい。", u"エラー");
    return;
  }

  const excel::Range first = sheet.Cells(area.first_row, area.first_column);
  // The block's far corner is the top left of this cell, which would not exist past the last row
  // or column.
  const excel::Range beyond = sheet.Cells(area.last_row + 1, area.last_column + 1);
  const SelectedBlock block{area, {first.Left(), first.Top()}, {beyond.Left(), beyond.Top()}};
  const Options options{.rising = BaseGet_UpDown(session) != 0,
                        .slant_first = BaseGet_StartEnd(session) != 0,
                        .diagonal = BaseGet_Taikaku(session) != 0,
                        .always_cornered = BaseGet_RLine(session) != 0};
  Koutei_Line_Draw(session, {CourseAcross(block, options)});
}

}  // namespace tarvelo
