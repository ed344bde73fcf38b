// The entries of the calendar dialog's two lists: how they are listed, and how new ones are
// checked.
#include "sheets/holiday_entries.h"

#include <algorithm>
#include <cmath>

#include "core/helpers.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Turns calendar entries into list rows, and typed texts into new entries. CheckEntry reads the
// numbers, tests the date and compares it with the entries already listed; it answers with the
// entry or with a Refusal that holds the message and, unless it is a duplicate, the field to
// correct. The first test that fails decides the answer. No state is kept and the list is not
// changed, so adding the entry is left to the caller.
constexpr TextView kRowSeparator = u"                    |";
constexpr int kLastMonth = 12;
constexpr int kLongestMonth = 31;

Refusal BadMonth(EntryField field = EntryField::kMonth) { return {u"月データが不正です。", field}; }
Refusal BadDay(EntryField field = EntryField::kDay) { return {u"日データが不正です。", field}; }
Refusal Duplicate(TextView entry) { return {entry + u"は既に定義されています", std::nullopt}; }

Text Slashed(MonthDay day) { return ZeroPadded(day.month, 2) + u"/" + ZeroPadded(day.day, 2); }

Text Spelled(MonthDay day) {
  return ZeroPadded(day.month, 2) + u"月" + ZeroPadded(day.day, 2) + u"日";
}

Text Dates(const SpecialLeave& leave) {
  return leave.last ? Slashed(leave.first) + u"-" + Slashed(*leave.last) : Slashed(leave.first);
}

std::optional<int> WholeNumber(TextView text, int lowest, int highest) {
  if (!IsNumeric(text)) return std::nullopt;
  const double value = ToDouble(text);
  // Fractions are turned down, so 2.5 is no day. The range is tested before the cast, since
  // converting a double that doesn't fit an int is undefined.
  if (value < lowest || value > highest || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

// The day stays 0, which no month has, unless it is a whole number in range.
std::optional<MonthDay> ReadDay(const TypedDay& typed) {
  const auto month = WholeNumber(typed.month, 1, kLastMonth);
  if (!month) return std::nullopt;
  // Only a bad month ends the reading. A bad day travels on as 0 so that callers can tell the two
  // apart: month 2 with day 40 becomes 2/0, fails ExistsIn and is reported as a bad day.
  return MonthDay{*month, WholeNumber(typed.day, 1, kLongestMonth).value_or(0)};
}

bool IsListed(const PublicHoliday& holiday, std::span<const PublicHoliday> listed) {
  // The name is not compared, so the same day under another name is a duplicate. The weekday is,
  // which keeps the 3rd of a month apart from its third Monday.
  return std::any_of(listed.begin(), listed.end(), [&](const PublicHoliday& other) {
    return other.month == holiday.month && other.day_or_week == holiday.day_or_week &&
           other.weekday == holiday.weekday;
  });
}

// A single day also collides with a period that begins on it, but not the other way round.
bool IsListed(const SpecialLeave& leave, std::span<const SpecialLeave> listed) {
  return std::any_of(listed.begin(), listed.end(), [&](const SpecialLeave& other) {
    // With 12/28-01/03 listed, a new single 12/28 is a duplicate. With only the single 12/28
    // listed, a new 12/28-01/03 passes, because its last day differs from none.
    return other.first == leave.first && (!leave.last || other.last == leave.last);
  });
}

Checked<PublicHoliday> CheckFixedDate(const TypedPublicHoliday& typed,
                                      std::span<const PublicHoliday> listed, int year) {
  const auto day = ReadDay(typed.date);
  if (!day) return BadMonth();
  // One of the two years is enough, which matters for 29 February: it is accepted in 2023, since
  // 2024 has it, and refused in 2025.
  if (!day->ExistsIn(year) && !day->ExistsIn(year + 1)) return BadDay();
  const PublicHoliday holiday{day->month, day->day, std::nullopt, typed.name};
  if (IsListed(holiday, listed)) return Duplicate(Spelled(*day));
  return holiday;
}

Checked<PublicHoliday> CheckWeekday(const TypedPublicHoliday& typed,
                                    std::span<const PublicHoliday> listed) {
  // Month 0 is let through at first, because whether it is allowed depends on the week, read next.
  const auto month = WholeNumber(typed.date.month, 0, kLastMonth);
  if (!month) return BadMonth();
  const auto week = WholeNumber(typed.date.day, PublicHoliday::kEveryWeek, kWeeksPerMonth);
  if (!week) return BadDay();
  // Only a holiday of every week can do without a month.
  if (*month == 0 && *week != PublicHoliday::kEveryWeek) return BadMonth();
  const PublicHoliday holiday{*month, *week, typed.weekday, typed.name};
  if (IsListed(holiday, listed)) {
    return Duplicate(ZeroPadded(*month, 2) + u"月 第" + typed.date.day +
                     Weekday_Name_Get(*typed.weekday));
  }
  return holiday;
}

}  // namespace

Text ListRow(const PublicHoliday& holiday) {
  const Text day = holiday.weekday
                       ? u"第" + ToText(holiday.day_or_week) + Weekday_Name_Get(*holiday.weekday)
                       : ZeroPadded(holiday.day_or_week, 2) + u"日";
  // Lists sort these rows as text, so the zero in front matters: without it, month 10 would come
  // before month 2.
  return ZeroPadded(holiday.month, 2) + u"月 " + day + kRowSeparator + FileLine(holiday);
}

Text ListRow(const SpecialLeave& leave) { return Dates(leave) + kRowSeparator + FileLine(leave); }

std::optional<Refusal> CheckNumbers(const TypedDay& typed) {
  if (!IsNumeric(typed.month)) return BadMonth();
  if (!IsNumeric(typed.day)) return BadDay();
  return std::nullopt;
}

Checked<PublicHoliday> CheckEntry(const TypedPublicHoliday& typed,
                                  std::span<const PublicHoliday> listed, int current_year) {
  // Repeated here so that the check holds for callers that have not called CheckNumbers
  // themselves.
  if (const auto refusal = CheckNumbers(typed.date)) return *refusal;
  return typed.weekday ? CheckWeekday(typed, listed) : CheckFixedDate(typed, listed, current_year);
}

Checked<SpecialLeave> CheckEntry(const TypedSpecialLeave& typed,
                                 std::span<const SpecialLeave> listed, int current_year) {
  if (const auto refusal = CheckNumbers(typed.first)) return *refusal;
  const auto first = ReadDay(typed.first);
  if (!first) return BadMonth();
  // Only the current year counts here, so 29 February needs a leap year now, unlike for a public
  // holiday.
  if (!first->ExistsIn(current_year)) return BadDay();

  SpecialLeave leave{*first, std::nullopt, typed.name};
  // One number in either field is enough to make this a period. A half-filled end is then refused
  // rather than taken for a single day: last month 1 with a day that is no number gives 1/0, and
  // the refusal names the last day.
  if (IsNumeric(typed.last.month) || IsNumeric(typed.last.day)) {
    leave.last = ReadDay(typed.last);
    if (!leave.last) return BadMonth(EntryField::kLastMonth);
    if (!leave.last->ExistsIn(current_year)) return BadDay(EntryField::kLastDay);
    // Only an equal end is refused. An end earlier in the year is accepted, as a period may run
    // over New Year, like 12/28-01/03.
    if (leave.last == first) return Refusal{u"始まりと終りが同じ月日です。", EntryField::kMonth};
  }
  if (IsListed(leave, listed)) return Duplicate(leave.last ? Dates(leave) + u" " : Spelled(*first));
  return leave;
}

}  // namespace tarvelo
