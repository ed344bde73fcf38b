// Where a chart lies on its sheet, and how its columns divide into days, months and years.
#include "sheets/chart_plan.h"

#include <algorithm>

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Computed in 64 bits because ChartProblem calls it with unchecked input: 100,000 days of 50,000
// columns would overflow 32 bits. In month units the count is already in columns.
int64_t ColumnCount(const ChartSettings& settings) {
  return int64_t{settings.unit_count} * (settings.unit == ChartUnit::kDays ? settings.division : 1);
}

// The columns for what is left of a month from this day on.
int32_t ColumnsOfMonth(const ChartSettings& settings, Date from) {
  // From 10 April 21 days are left. A whole April at 7 days per column takes 5 columns, or 4 when
  // left-over days are dropped. The minimum of 1 keeps BasicPeriods moving forward.
  const int32_t days = DaysInMonth(from.Year(), from.Month()) - from.Day() + 1;
  return settings.drop_left_over_days ? std::max(days / settings.division, 1)
                                      : (days - 1) / settings.division + 1;
}

}  // namespace

ChartGeometry ChartSettings::Geometry() const {
  return {start_row, start_column, row_count, static_cast<int32_t>(ColumnCount(*this)), division};
}

std::optional<Text> ChartProblem(const ChartSettings& settings, SheetSize sheet) {
  if (settings.division < 1 || settings.row_count < 1 || settings.unit_count < 1) {
    return u"分割数、行数、列数は1以上にして下さい。";
  }
  // Leaves room for the header rows and the label column: a chart starting in row 4 has its band
  // in row 1.
  if (settings.start_row <= kHeaderRows || settings.start_column < 2) {
    return u"表の開始位置は4行目、2列目以降にして下さい。";
  }
  if (int64_t{settings.start_row} + settings.row_count - 1 > sheet.rows ||
      settings.start_column + ColumnCount(settings) - 1 > sheet.columns) {
    return u"工程表がシート（" + ToText(sheet.rows) + u"行、" + ToText(sheet.columns) +
           u"列）に収まりません。";
  }
  return std::nullopt;
}

std::vector<Period> BasicPeriods(const ChartSettings& settings) {
  const bool days = settings.unit == ChartUnit::kDays;
  const int32_t last_column = settings.Geometry().ChartLastCol();
  std::vector<Period> periods;
  Date date = settings.ChartStartDate;
  for (int32_t column = settings.start_column;;) {
    const int32_t width = days ? settings.division : ColumnsOfMonth(settings, date);
    // The last period is cut at the chart's edge, so a month may be narrower than its days
    // require.
    periods.push_back({column, std::min(column + width - 1, last_column), date});
    column += width;
    if (column > last_column) return periods;
    // Only the first month can begin in mid-month. December asks for month 13, which has to come
    // out as January of the next year.
    date = days ? date.AddDays(1) : Date::FromYmd(date.Year(), date.Month() + 1, 1);
  }
}

std::vector<Period> BandPeriods(const ChartSettings& settings) {
  const auto band_of = settings.unit == ChartUnit::kDays ? &Date::Month : &Date::Year;
  std::vector<Period> bands;
  for (const Period& period : BasicPeriods(settings)) {
    if (!bands.empty() && (bands.back().date.*band_of)() == (period.date.*band_of)()) {
      // The band grows to the right but keeps the date of its first period.
      bands.back().last_column = period.last_column;
    } else {
      bands.push_back(period);
    }
  }
  return bands;
}

}  // namespace tarvelo
