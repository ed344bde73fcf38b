// The holiday calendar as values, and the lines in which its three files hold it.
#include "sheets/holiday_calendar.h"

#include <algorithm>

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

// A line of the weekend file, with its rule if it has one.
struct RuleLine {
  Text text;
  std::optional<WeekendRule> rule;
  bool gone = false;

  bool IsOf(bool saturday) const { return rule && rule->saturday == saturday; }
  bool Holds(int week) const {
    return rule->week == PublicHoliday::kEveryWeek || rule->week == week;
  }
};

// Marks gone each line of the day that holds a week no longer chosen, and says which rules the
// day needs anew: the weeks newly chosen, and those that lost their line so, which no line still
// holds. A week that another program took away meanwhile stays away unless it was chosen here,
// and one that it added stays unless it was unticked here.
std::vector<WeekendRule> TakeUnchosenWeeks(std::vector<RuleLine>& lines, bool saturday,
                                           const Weeks& before, const Weeks& after) {
  const auto dropped = [&](int week) { return before[week - 1] && !after[week - 1]; };
  Weeks held{};
  Weeks still_held{};
  for (RuleLine& line : lines) {
    if (!line.IsOf(saturday)) continue;
    for (int week = 1; week <= kWeeksPerMonth; ++week) {
      line.gone = line.gone || (dropped(week) && line.Holds(week));
    }
    for (int week = 1; week <= kWeeksPerMonth; ++week) {
      if (!line.Holds(week)) continue;
      held[week - 1] = true;
      still_held[week - 1] = still_held[week - 1] || !line.gone;
    }
  }
  Weeks wanted{};
  for (int week = 1; week <= kWeeksPerMonth; ++week) {
    const bool chosen_here = after[week - 1] && !before[week - 1];
    wanted[week - 1] = !dropped(week) && !still_held[week - 1] && (chosen_here || held[week - 1]);
  }
  if (wanted == kAllWeeks) return {{saturday, PublicHoliday::kEveryWeek}};
  std::vector<WeekendRule> rules;
  for (int week = 1; week <= kWeeksPerMonth; ++week) {
    if (wanted[week - 1]) rules.push_back({saturday, week});
  }
  return rules;
}

// Before the first line of its day for a later week, or else after the last one of its day, or
// else after the last Saturday for a Sunday, or else before the first rule or at the end.
size_t PlaceOf(const std::vector<RuleLine>& lines, const WeekendRule& rule) {
  const auto after_last = [&](auto&& test) -> std::optional<size_t> {
    const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), test);
    if (last == lines.rend()) return std::nullopt;
    return static_cast<size_t>(lines.rend() - last);
  };
  const auto later = std::ranges::find_if(lines, [&](const RuleLine& line) {
    return line.IsOf(rule.saturday) && line.rule->week > rule.week;
  });
  if (later != lines.end()) return static_cast<size_t>(later - lines.begin());
  if (auto at = after_last([&](const RuleLine& line) { return line.IsOf(rule.saturday); })) {
    return *at;
  }
  if (!rule.saturday) {
    if (auto at = after_last([](const RuleLine& line) { return line.IsOf(true); })) return *at;
  }
  return static_cast<size_t>(
      std::ranges::find_if(lines, [](const RuleLine& line) { return line.rule.has_value(); }) -
      lines.begin());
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

std::optional<std::vector<Text>> WeekendRuleLines(std::span<const Text> present,
                                                  const Weekends& opened, const Weekends& chosen) {
  if (opened == chosen) return std::nullopt;
  std::vector<RuleLine> lines;
  for (const Text& text : present) lines.push_back({text, ParseWeekendLine(text)});
  for (const bool saturday : {true, false}) {
    const auto weeks = [saturday](const Weekends& weekends) {
      return saturday ? weekends.SaturdayWeeks : weekends.SundayWeeks;
    };
    for (const WeekendRule& rule :
         TakeUnchosenWeeks(lines, saturday, weeks(opened), weeks(chosen))) {
      lines.insert(lines.begin() + static_cast<ptrdiff_t>(PlaceOf(lines, rule)),
                   {WeekdayCode(0, rule.week, saturday ? kSaturdayNumber : kSundayNumber), rule});
    }
  }
  std::vector<Text> kept;
  for (RuleLine& line : lines) {
    if (!line.gone) kept.push_back(std::move(line.text));
  }
  return kept;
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
