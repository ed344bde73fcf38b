// The holiday calendar as values, and the lines in which its three files hold it.
#include "sheets/holiday_calendar.h"

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// A code is MMDD, or MM with a week digit and a weekday digit. Week digits begin at 4, where the
// first digits of days end.
constexpr int kFirstWeekDigit = 4;
constexpr size_t kWeekColumn = 2;
constexpr size_t kWeekdayColumn = 3;
constexpr size_t kCodeLength = 4;
constexpr size_t kDashColumn = 4;
constexpr size_t kPeriodLength = 9;
constexpr size_t kNameColumn = 10;
// What may stand between a date and its name: spaces, as the add-in writes, a tab or a full-width
// space.
constexpr TextView kBlanks = u" \t\u3000";
constexpr int kLeapYear = 2000;

std::optional<int> DigitsAt(TextView line, size_t column, size_t count) {
  if (line.size() < column + count) return std::nullopt;
  int value = 0;
  for (const char16_t digit : ToNarrow(line.substr(column, count))) {
    if (digit < u'0' || digit > u'9') return std::nullopt;
    value = value * 10 + (digit - u'0');
  }
  return value;
}

std::optional<MonthDay> MonthDayAt(TextView line, size_t column) {
  const auto digits = DigitsAt(line, column, 4);
  if (!digits) return std::nullopt;
  const MonthDay day{*digits / 100, *digits % 100};
  return day.ExistsIn(kLeapYear) ? std::optional{day} : std::nullopt;
}

Text Code(MonthDay day) { return ZeroPadded(day.month, 2) + ZeroPadded(day.day, 2); }

Text WeekdayCode(int month, int week, int weekday) {
  return ZeroPadded(month, 2) + ToText(week + kFirstWeekDigit) + ToText(weekday);
}

Text NamedLine(Text code, TextView name) {
  code.resize(kNameColumn, u' ');
  return code.append(name);
}

// The name that follows a date of `length` characters and the blanks after it. A line as long as
// the add-in's lines are is named whatever follows its date; a shorter one needs a blank there.
std::optional<Text> NameAfter(TextView line, size_t length) {
  const TextView rest = line.substr(length);
  if (line.size() < kNameColumn && (rest.empty() || kBlanks.find(rest.front()) == TextView::npos)) {
    return std::nullopt;
  }
  const size_t name = rest.find_first_not_of(kBlanks);
  return Text{name == TextView::npos ? TextView{} : rest.substr(name)};
}

std::optional<PublicHoliday> ParsePublicHolidayLine(TextView line) {
  const auto code = DigitsAt(line, 0, kCodeLength);
  if (!code) return std::nullopt;
  auto name = NameAfter(line, kCodeLength);
  if (!name) return std::nullopt;
  const int month = *code / 100;
  const int day = *code % 100;
  const int week = day / 10 - kFirstWeekDigit;
  if (week < 0) return PublicHoliday{month, day, std::nullopt, std::move(*name)};
  const int weekday = day % 10;
  if (weekday < kSundayNumber || weekday > kSaturdayNumber) return std::nullopt;
  return PublicHoliday{month, week, weekday, std::move(*name)};
}

std::optional<SpecialLeave> ParseSpecialLeaveLine(TextView line) {
  const auto first = MonthDayAt(line, 0);
  if (!first) return std::nullopt;
  SpecialLeave leave{*first};
  size_t length = kCodeLength;
  if (line.size() > kDashColumn && line[kDashColumn] == u'-') {
    leave.last = MonthDayAt(line, kDashColumn + 1);
    if (!leave.last) return std::nullopt;
    length = kPeriodLength;
  }
  auto name = NameAfter(line, length);
  if (!name) return std::nullopt;
  leave.name = std::move(*name);
  return leave;
}

template <class Entry>
std::vector<Entry> ParseEach(std::span<const Text> lines, std::optional<Entry> (*parse)(TextView)) {
  std::vector<Entry> entries;
  for (const Text& line : lines) {
    if (auto entry = parse(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

// One weekend line: a day, and the week of the month or every week. The first two characters and
// whatever follows the weekday digit are not looked at, and every weekday but Saturday is Sunday.
struct WeekendRule {
  bool saturday = false;
  int week = PublicHoliday::kEveryWeek;

  bool operator==(const WeekendRule&) const = default;
};

std::optional<WeekendRule> ParseWeekendLine(TextView line) {
  const auto week_digit = DigitsAt(line, kWeekColumn, 1);
  const auto weekday = DigitsAt(line, kWeekdayColumn, 1);
  if (!week_digit || !weekday || *week_digit < kFirstWeekDigit) return std::nullopt;
  return WeekendRule{*weekday == kSaturdayNumber, *week_digit - kFirstWeekDigit};
}

void AppendWeekendRules(const Weeks& weeks, int weekday, std::vector<Text>& lines) {
  if (weeks == kAllWeeks) {
    lines.push_back(WeekdayCode(0, PublicHoliday::kEveryWeek, weekday));
    return;
  }
  for (int week = 1; week <= kWeeksPerMonth; ++week) {
    if (weeks[week - 1]) lines.push_back(WeekdayCode(0, week, weekday));
  }
}

}  // namespace

int WeekOfMonth_Get(Date date) { return (date.Day() - 1) / 7 + 1; }

bool MonthDay::ExistsIn(int year) const {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool PublicHoliday::FallsOn(Date date) const {
  if (!weekday) return month == date.Month() && day_or_week == date.Day();
  if (*weekday != date.Weekday()) return false;
  return day_or_week == kEveryWeek ||
         (month == date.Month() && day_or_week == WeekOfMonth_Get(date));
}

bool SpecialLeave::FallsOn(Date date) const {
  const MonthDay day{date.Month(), date.Day()};
  const MonthDay end = last.value_or(first);
  return first <= end ? first <= day && day <= end : first <= day || day <= end;
}

Weekends ParseWeekends(std::span<const Text> lines) {
  Weekends weekends;
  for (const Text& line : lines) {
    const auto rule = ParseWeekendLine(line);
    if (!rule) continue;
    Weeks& weeks = rule->saturday ? weekends.SaturdayWeeks : weekends.SundayWeeks;
    if (rule->week == PublicHoliday::kEveryWeek) {
      weeks = kAllWeeks;
    } else {
      weeks[rule->week - 1] = true;
    }
  }
  return weekends;
}

std::vector<PublicHoliday> ParsePublicHolidays(std::span<const Text> lines) {
  return ParseEach(lines, ParsePublicHolidayLine);
}

std::vector<SpecialLeave> ParseSpecialLeave(std::span<const Text> lines) {
  return ParseEach(lines, ParseSpecialLeaveLine);
}

std::vector<Text> WeekendRuleLines(const Weekends& weekends) {
  std::vector<Text> lines;
  AppendWeekendRules(weekends.SaturdayWeeks, kSaturdayNumber, lines);
  AppendWeekendRules(weekends.SundayWeeks, kSundayNumber, lines);
  return lines;
}

std::vector<Text> WeekendRuleLines(const Weekends& weekends, std::span<const Text> present) {
  std::vector<Text> lines;
  for (Text& rule_line : WeekendRuleLines(weekends)) {
    const std::optional<WeekendRule> rule = ParseWeekendLine(rule_line);
    const size_t before = lines.size();
    for (const Text& line : present) {
      if (ParseWeekendLine(line) == rule) lines.push_back(line);
    }
    if (lines.size() == before) lines.push_back(std::move(rule_line));
  }
  return lines;
}

Text FileLine(const PublicHoliday& holiday) {
  return NamedLine(holiday.weekday
                       ? WeekdayCode(holiday.month, holiday.day_or_week, *holiday.weekday)
                       : Code({holiday.month, holiday.day_or_week}),
                   holiday.name);
}

Text FileLine(const SpecialLeave& leave) {
  return NamedLine(leave.last ? Code(leave.first) + u"-" + Code(*leave.last) : Code(leave.first),
                   leave.name);
}

}  // namespace tarvelo
