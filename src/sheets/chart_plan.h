// Where a chart lies on its sheet, and how its columns divide into days, months and years.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/date.h"
#include "runtime/text.h"

namespace tarvelo {

// The month band, the dates and the weekdays stand above the first chart row.
inline constexpr int32_t kHeaderRows = 3;

struct ChartGeometry {
  int32_t ChartStartRow = 0;
  int32_t ChartStartCol = 0;
  int32_t ChartRowCount = 0;
  int32_t ChartColCount = 0;
  // Columns per day, or with month units days per column.
  int32_t ChartDivision = 1;

  int32_t ChartLastRow() const { return ChartStartRow + ChartRowCount - 1; }
  int32_t ChartLastCol() const { return ChartStartCol + ChartColCount - 1; }
  int32_t BandRow() const { return ChartStartRow - kHeaderRows; }
  int32_t DateRow() const { return ChartStartRow - 2; }
  int32_t WeekdayRow() const { return ChartStartRow - 1; }
  int32_t LabelColumn() const { return ChartStartCol - 1; }
};

enum class ChartUnit { kDays, kMonths };

// What the user has asked for on the settings form.
struct ChartSettings {
  int32_t start_row = 0;
  int32_t start_column = 0;
  ChartUnit unit = ChartUnit::kDays;
  int32_t division = 0;
  int32_t row_count = 0;
  // Days, or with month units columns.
  int32_t unit_count = 0;
  float row_height = 0;
  float column_width = 0;
  Date ChartStartDate;
  // With month units, the days that do not fill a last column are dropped.
  bool drop_left_over_days = false;

  // Only for settings without a ChartProblem.
  ChartGeometry Geometry() const;
};

struct SheetSize {
  int32_t rows = 0;
  int32_t columns = 0;
};

// Why the settings cannot make a chart on a sheet of this size, in words for the user.
std::optional<Text> ChartProblem(const ChartSettings& settings, SheetSize sheet);

// Neighbouring sheet columns that share a header cell, and a date within them.
struct Period {
  int32_t first_column = 0;
  int32_t last_column = 0;
  Date date;
};

// The days of a chart in day units, or the months of one in month units.
std::vector<Period> BasicPeriods(const ChartSettings& settings);
// The same joined into months (day units) or years (month units).
std::vector<Period> BandPeriods(const ChartSettings& settings);

}  // namespace tarvelo
