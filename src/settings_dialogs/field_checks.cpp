// What the settings form accepts in its fields, and how many columns a new chart can have.
#include "settings_dialogs/field_checks.h"

#include <algorithm>
#include <limits>

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Judges the entries of the settings form and answers each with nothing or with an Objection that
// carries a message and sometimes a replacement. The typed text becomes a number in Number or
// WholeNumber, and CheckWhole or a ResettingField then holds it against two limits. Limits that
// depend on the sheet and the other fields come from ChartFit, which counts the columns that a
// chart takes from its start column.
constexpr int32_t kFirstStartRow = kHeaderRows + 1;
constexpr int32_t kFirstStartColumn = 2;
constexpr int32_t kFewestRows = 2;
constexpr int32_t kMostDaysInColumn = 20;

// Clamps while the value is still a double, because converting one beyond the range of int32_t is
// undefined. An entry of 3000000000 becomes 2147483647 and then fails the upper limit.
int32_t Clamped(double value, int32_t least = std::numeric_limits<int32_t>::min()) {
  return static_cast<int32_t>(
      std::clamp<double>(value, least, std::numeric_limits<int32_t>::max()));
}

// What is left of `size` rows or columns without `taken` of them, but no less than `least`.
int32_t Room(int32_t size, double taken, int32_t least) { return Clamped(size - taken, least); }

Text AtLeast(int32_t limit) { return ToText(limit) + u"以上の値を入力して下さい。"; }
Text AtMost(int32_t limit) { return ToText(limit) + u"以下の値を入力して下さい。"; }

Objection NoNumber(TextView replacement = {}) {
  return {Text{kNotANumber.text}, Text{replacement}};
}

struct Limit {
  int32_t value;
  // An entry beyond the limit is replaced by it.
  bool put_in = false;

  Text Replacement() const { return put_in ? ToText(value) : Text{}; }
};

// Both limits are themselves valid. A text that is no number gets no replacement, whatever put_in
// says.
Verdict CheckWhole(TextView typed, Limit least, Limit most) {
  const std::optional<int32_t> value = WholeNumber(typed);
  if (!value) return NoNumber();
  if (*value < least.value) return Objection{AtLeast(least.value), least.Replacement()};
  if (*value > most.value) return Objection{AtMost(most.value), most.Replacement()};
  return std::nullopt;
}

// A field that answers every bad entry by going back to its usual value.
struct ResettingField {
  double least;
  double most;
  TextView out_of_range;
  TextView usual;

  Verdict Check(std::optional<double> value) const {
    if (!value) return NoNumber(usual);
    // With kRowHeight, 8 and 400 pass, while 7.5 is refused and 15 put back.
    if (*value < least || *value > most) return Objection{Text{out_of_range}, Text{usual}};
    return std::nullopt;
  }
};

constexpr ResettingField kRowHeight{8, 400, u"８以上　４００以下の値を入力して下さい。", u"15"};
constexpr ResettingField kColumnWidth{1, 255, u"１以上 ２５５以下の値を入力して下さい。", u"2"};
constexpr ResettingField kCorners{0, kFinestCorners, u"０以上 ５以下の値を入力して下さい。", u"5"};

std::optional<double> Number(TextView text) {
  return IsNumeric(text) ? std::optional{ToDouble(text)} : std::nullopt;
}

}  // namespace

std::optional<int32_t> WholeNumber(TextView text) {
  const std::optional<double> number = Number(text);
  // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return number ? std::optional{Clamped(RoundHalfEven(*number))} : std::nullopt;
}

int32_t ChartFit::ColumnsPerUnit() const {
  // Never less than 1, because LargestUnitCount divides by it and the division may be 0.
  return unit == ChartUnit::kDays ? std::max(division, 1) : 1;
}

int64_t ChartFit::LastColumn(int32_t unit_count) const {
  // Ten days of 2 columns from column 3 end in column 10 * 2 + 3 - 1 = 22. The product of two
  // 32-bit entries needs 64 bits.
  return int64_t{unit_count} * ColumnsPerUnit() + start_column - 1;
}

int32_t ChartFit::LargestUnitCount() const {
  if (unit == ChartUnit::kMonths) return Room(sheet.columns, start_column, 1);
  // With 256 columns, start column 2 and 4 columns a day, 255 / 4 gives 63 days. A division wider
  // than the room would give 0, hence the floor of 1.
  return std::max(LargestDivision() / ColumnsPerUnit(), 1);
}

int32_t ChartFit::LargestDivision() const {
  return unit == ChartUnit::kMonths ? kMostDaysInColumn : Room(sheet.columns + 1, start_column, 1);
}

Verdict NetWork_StartRowCheck(TextView typed, const ChartFit& fit) {
  return CheckWhole(typed, {.value = kFirstStartRow, .put_in = true},
                    {fit.sheet.rows - kFewestRows});
}

Verdict NetWork_StartColumnCheck(TextView typed, const ChartFit& fit) {
  // Leaves room for one unit: with 256 columns and 4 for each day the last start is 253, and that
  // day ends in column 256.
  return CheckWhole(typed, {.value = kFirstStartColumn, .put_in = true},
                    {Room(fit.sheet.columns + 1, fit.ColumnsPerUnit(), kFirstStartColumn)});
}

Verdict NetWork_DivisionCheck(TextView typed, const ChartFit& fit) {
  // The fixed limit for months is put into the field, while a division too large for days stays
  // there to be corrected.
  return CheckWhole(typed, {1},
                    {.value = fit.LargestDivision(), .put_in = fit.unit == ChartUnit::kMonths});
}

Verdict NetWork_RowCountCheck(TextView typed, const ChartFit& fit) {
  return CheckWhole(typed, {kFewestRows}, {Room(fit.sheet.rows, fit.start_row, kFewestRows)});
}

Verdict NetWork_ColumnCountCheck(TextView typed, const ChartFit& fit) {
  const std::optional<int32_t> count = WholeNumber(typed);
  if (!count) return NoNumber();
  if (*count < 1) return Objection{AtLeast(1)};
  const int32_t largest = fit.LargestUnitCount();
  // The largest count passes even without room, as when the chart starts beyond the sheet and the
  // floor of 1 applies. Otherwise the replacement offered below would be refused in turn.
  if (fit.HasRoomFor(*count) || *count == largest) return std::nullopt;
  return Objection{u"列数は " + AtMost(largest), ToText(largest), kWarning};
}

Verdict NetWork_RowHeightCheck(TextView typed) { return kRowHeight.Check(Number(typed)); }

Verdict NetWork_ColumnWidthCheck(TextView typed) { return kColumnWidth.Check(Number(typed)); }

Verdict NetWork_StartDateCheck(TextView typed, int current_year) {
  if (IsDate(typed, current_year)) return std::nullopt;
  return Objection{u"入力データが日付値になっていません。"};
}

// Judges the rounded value, so 5.4 passes as 5, while 5.5 becomes 6 and is refused.
Verdict NetWork_DevRCheck(TextView typed) { return kCorners.Check(WholeNumber(typed)); }

Verdict DivisionAfterUnitChange(const ChartFit& fit) {
  const int32_t largest = fit.LargestDivision();
  // A division of 30 set for days exceeds the 20 allowed for months, and 20 is proposed.
  if (fit.division <= largest) return std::nullopt;
  return Objection{AtMost(largest), ToText(largest), kWarning};
}

}  // namespace tarvelo
