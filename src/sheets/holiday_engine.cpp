// Marking the holidays among the date columns of a new sheet.
#include "sheets/holiday_engine.h"

#include <map>

#include "core/settings.h"
#include "excel/range.h"
#include "excel/sheet.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "sheets/holiday_files.h"
#include "sheets/holiday_labels.h"
#include "sheets/holiday_look.h"

namespace tarvelo {
namespace {

using Looks = std::map<HolidayKind, HolidayLook>;

Looks ReadLooks(Session& session) {
  Looks looks;
  // Every kind gets a look, released or not, so the lookup by kind while marking finds one for
  // each kind in kHolidayKinds.
  for (const HolidayKind kind : kHolidayKinds) looks[kind] = ReadHolidayLook(session, kind);
  return looks;
}

HolidayOptions ReadOptions(Session& session, const Looks& looks) {
  HolidayOptions options{BaseGet_HYU(session), BaseGet_Nfuri(session) != 0};
  for (const auto& [kind, look] : looks) {
    if (look.Released()) options.released.insert(kind);
  }
  return options;
}

// An empty cell would otherwise pass for 30 December 1899.
Date DateIn(const Variant& cell) {
  if (cell.IsEmpty()) throw Error{kTypeMismatch};
  return ToDate(cell);
}

}  // namespace

void Holiday_Color_Set(Session& session, const excel::Sheet& sheet, const ChartGeometry& chart) {
  const FlagPictures flags{session};
  const Looks looks = ReadLooks(session);
  HolidayRules rules{Holiday_INI_Load(session), ReadOptions(session, looks)};
  // The whole date row is read in one go, and the loop then works on the array, which counts from
  // 1.
  const Array dates =
      sheet.Range({chart.DateRow(), chart.ChartStartCol, chart.DateRow(), chart.ChartLastCol()})
          .Values();

  // A day spans ChartDivision columns and has its date in the first. With start column 10 and a
  // division of 2, offset 4 reads the fifth value and marks columns 14 and 15. The division must
  // be above 0, or the loop would not advance.
  for (int32_t offset = 0; offset < chart.ChartColCount; offset += chart.ChartDivision) {
    const DayMarks marks = rules.Next(DateIn(dates.At(1, offset + 1)));
    // The test follows the call to Next, so the rules see every date in column order, also those
    // that get no marks.
    if (marks == DayMarks{}) continue;

    const int32_t first = chart.ChartStartCol + offset;
    const int32_t last = first + chart.ChartDivision - 1;
    const excel::Range day = sheet.Range({chart.DateRow(), first, chart.ChartLastRow(), last});
    // A day has at most one fill, while it can carry several flags and names.
    if (marks.fill) PaintHoliday(day, looks.at(*marks.fill));
    for (const HolidayKind kind : marks.flags) {
      flags.Add(sheet, sheet.Range({chart.WeekdayRow(), first, chart.WeekdayRow(), last}), kind);
    }
    for (const Text& name : marks.names) HolidayName_TextBox_Add(sheet, day, name);
  }
}

}  // namespace tarvelo
