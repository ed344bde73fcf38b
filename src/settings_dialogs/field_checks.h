// What the settings form accepts in its fields, and how many columns a new chart can have.
#pragma once

#include <cstdint>
#include <optional>

#include "attributes/preset_fields.h"
#include "sheets/chart_plan.h"

namespace tarvelo {

inline constexpr int32_t kFinestCorners = 5;
inline constexpr TextView kWarning = u"警告";

struct Objection {
  Text message;
  // What is put into the field; without it the entry stays for the user to correct.
  Text replacement = {};
  TextView title = kInputError;
};

// Nothing for a valid entry.
using Verdict = std::optional<Objection>;

// Rounded, and clamped to 32 bits so that every limit can refuse it. Nothing for a text that is no
// number.
std::optional<int32_t> WholeNumber(TextView text);

// Where a new chart would lie, by the entries of the form. A field's check looks at the other
// fields, and always accepts the field's smallest value, so the user can go on and mend them.
struct ChartFit {
  SheetSize sheet;
  ChartUnit unit = ChartUnit::kDays;
  int32_t start_row = 0;
  int32_t start_column = 0;
  int32_t division = 0;

  int32_t ColumnsPerUnit() const;
  int64_t LastColumn(int32_t unit_count) const;
  bool HasRoomFor(int32_t unit_count) const { return LastColumn(unit_count) <= sheet.columns; }
  int32_t LargestUnitCount() const;
  int32_t LargestDivision() const;
};

Verdict NetWork_StartRowCheck(TextView typed, const ChartFit& fit);
Verdict NetWork_StartColumnCheck(TextView typed, const ChartFit& fit);
Verdict NetWork_DivisionCheck(TextView typed, const ChartFit& fit);
Verdict NetWork_RowCountCheck(TextView typed, const ChartFit& fit);
Verdict NetWork_ColumnCountCheck(TextView typed, const ChartFit& fit);
Verdict NetWork_RowHeightCheck(TextView typed);
Verdict NetWork_ColumnWidthCheck(TextView typed);
Verdict NetWork_StartDateCheck(TextView typed, int current_year);
Verdict NetWork_DevRCheck(TextView typed);

// For a division that a change of the unit has made too large.
Verdict DivisionAfterUnitChange(const ChartFit& fit);

}  // namespace tarvelo
