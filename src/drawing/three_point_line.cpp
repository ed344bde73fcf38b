// Draws the line that three cells describe: its start, its bend and its end.
#include "drawing/three_point_line.h"

#include <algorithm>
#include <cstdlib>

#include "core/settings.h"
#include "drawing/stored_clicks.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// A cell's bottom left corner is the top left corner of the cell below.
Point BottomLeft(const excel::Sheet& sheet, Cell cell) {
  // The row must not be the sheet's last, which has no row below it. TP_LineDraw refuses such
  // cells before it calls CourseThrough.
  const excel::Range below = sheet.Cells(cell.row + 1, cell.column);
  return {below.Left(), below.Top()};
}

// An upright line of one row has no row of its own for the bend.
bool IsOneRowUpright(const LineCells& cells) {
  const auto& [start, bend, end] = cells;
  return start.column == end.column && std::abs(start.row - end.row) == 1 &&
         std::abs(start.row - bend.row) == 1 && std::abs(start.column - bend.column) <= 1;
}

Course CourseThrough(Session& session, const excel::Sheet& sheet, const LineCells& cells) {
  const Point start = BottomLeft(sheet, cells.start);
  const Point end = BottomLeft(sheet, cells.end);
  // Of the bend cell only the row counts. The corner lies straight above or below the start, at
  // the bottom edge of the bend's row.
  Point bend{start.x, sheet.Cells(cells.bend.row + 1, cells.start.column).Top()};
  if (BaseGet_Taikaku(session) != 0 || (IsOneRowUpright(cells) && BaseGet_RLine(session) == 0)) {
    // Halfway between the ends, so that the line runs straight: (10, 20) and (50, 60) give (30,
    // 40). For an upright line from row 5 to row 6 with its bend in row 6, the corner above would
    // coincide with the end.
    bend = {(start.x + end.x) / 2, (start.y + end.y) / 2};
  }
  return {cells, start, bend, end};
}

void Exchange(Session& session, const SettingKey& first, const SettingKey& second) {
  const Text first_value = ReadSetting(session, first);
  SaveSetting(session, first, ReadSetting(session, second));
  SaveSetting(session, second, first_value);
}

// The joint that the user chose for the start belongs at the first click.
DrawResult DrawWithJointsExchanged(Session& session, const LineRequest& request) {
  // Has to be made before the first exchange, and lives until the draw has returned or thrown.
  const BorrowedSettings joints{
      session, {keys::StartJoint, keys::EndJoint, keys::StartHalfJoint, keys::EndHalfJoint}};
  Exchange(session, keys::StartJoint, keys::EndJoint);
  Exchange(session, keys::StartHalfJoint, keys::EndHalfJoint);
  return Koutei_Line_Draw(session, request);
}

}  // namespace

DrawResult TP_LineDraw(Session& session, int32_t history_row, LineDirection direction) {
  LineCells cells = StoredCells(session);
  // Remembered before the swap, because afterwards the cells no longer show it. A start in column
  // 8 and an end in column 3 trade places while the bend stays. Upright lines are never swapped,
  // whichever way they run.
  const bool leftwards = cells.end.column < cells.start.column;
  if (leftwards) std::swap(cells.start, cells.end);

  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  // CourseThrough needs the row below each of the three cells. The stored clicks are left alone
  // here, unlike in the next refusal.
  if (std::max({cells.start.row, cells.bend.row, cells.end.row}) >= sheet.RowCount()) {
    if (history_row == 0) session.display.Message(u"最下行まで選ばないで下さい。", u"エラー");
    return DrawResult::kRefused;
  }
  if (cells.start == cells.end) {
    TP_ClearPoints(session);
    session.display.Message(u"始点と終点が同じです。", u"エラー");
    return DrawResult::kRefused;
  }

  const LineRequest request{.course = CourseThrough(session, sheet, cells),
                            .reversed = direction == LineDirection::kAsEntered
                                            ? leftwards
                                            : direction == LineDirection::kReversed,
                            .history_row = history_row};
  // Only a line that was swapped needs its joints exchanged, and only while BaseGet_ReDrawMSG is
  // empty; otherwise the joint settings are used as they stand.
  if (leftwards && BaseGet_ReDrawMSG(session).empty()) {
    return DrawWithJointsExchanged(session, request);
  }
  return Koutei_Line_Draw(session, request);
}

DrawResult TP_DrawCells(Session& session, const LineCells& cells, int32_t history_row,
                        LineDirection direction) {
  // Set up before the cells are stored, so they are forgotten after a refusal or an exception too.
  // Clicks stored earlier do not survive this call.
  const ScopeExit forget{[&] { ForgetClicks(session); }};
  StoreCells(session, cells);
  return TP_LineDraw(session, history_row, direction);
}

}  // namespace tarvelo
