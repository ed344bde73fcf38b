// Making a date column a holiday by hand, or a working day again.
#include "sheets/holiday_toggle.h"

#include "core/session.h"
#include "excel/excel.h"
#include "sheets/holiday_look.h"

namespace tarvelo {
namespace {

using namespace excel;

bool IsUnfilled(const Range& cell) {
  const Interior interior = cell.Interior();
  return interior.Color() == rgbWhite && interior.Pattern() == xlNone;
}

// These two also take a selection, which fails the test when its cells differ.
bool IsColored(const Range& cells) {
  const Interior interior = cells.Interior();
  return interior.CommonPattern().value_or(xlNone) != xlNone &&
         interior.CommonColor().value_or(rgbWhite) != rgbWhite;
}

bool IsBordered(const Range& cells) {
  return cells.Borders(xlEdgeLeft).CommonLineStyle().value_or(xlNone) != xlNone &&
         cells.Borders(xlEdgeRight).CommonLineStyle().value_or(xlNone) != xlNone;
}

void Clear(const Range& cells) {
  const Interior interior = cells.Interior();
  interior.SetColor(xlNone);
  interior.SetPattern(xlNone);
}

// The user has asked for a holiday, so a released Sunday still paints: its hatch on white.
HolidayLook SundayLook(Session& session) {
  HolidayLook look = ReadHolidayLook(session, HolidayKind::kSunday);
  if (look.Released()) look.cell_color = rgbWhite;
  return look;
}

// Flips each cell on its own state. The first step takes the whole selection.
void FlipDownwards(const Application& application, const HolidayLook& look) {
  const Sheet sheet = application.ActiveSheet();
  const int32_t last_row = sheet.RowCount();
  const Range start = application.ActiveCell();
  const Selection selection = application.Selection();

  Range cell = start;
  Range cells = selection.IsRange() ? selection.AsRange() : start;
  while (IsColored(cells) || IsBordered(cells)) {
    if (cell.Interior().Pattern() == xlNone) {
      PaintHoliday(cells, look);
    } else {
      Clear(cells);
    }
    // Merged cells are one step, as they are for the arrow keys.
    const Area done = cell.MergeArea().Bounds();
    if (done.last_row >= last_row) break;
    cells = sheet.Cells(done.last_row + 1, done.first_column).MergeArea();
    cell = cells.Cells(1, 1);
  }
  start.Select();
}

// Painting spares the fills that are there; clearing takes them all. Row 1 is never touched.
void FlipRuledColumn(const Application& application, const HolidayLook& look) {
  const Sheet sheet = application.ActiveSheet();
  const int32_t last_row = sheet.RowCount();
  const Range start = application.ActiveCell();
  const int32_t column = start.Column();
  const bool paint = IsUnfilled(start);

  int32_t above = start.Row();
  while (above > 1 && IsBordered(sheet.Cells(above, column))) --above;
  for (int32_t row = above + 1; row <= last_row; ++row) {
    const Range cell = sheet.Cells(row, column);
    if (!IsBordered(cell)) break;
    if (!paint) {
      Clear(cell);
    } else if (IsUnfilled(cell)) {
      PaintHoliday(cell, look);
    }
  }
}

}  // namespace

void HolidayHanten_Exec(Session& session) {
  const ScreenUpdatingOff quiet{session.XlApp};
  const HolidayLook look = SundayLook(session);
  if (BaseGet_ACTcellLow(session) != 0) {
    FlipDownwards(session.XlApp, look);
  } else {
    FlipRuledColumn(session.XlApp, look);
  }
}

}  // namespace tarvelo
