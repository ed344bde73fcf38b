// The holiday calendar as values, and the lines in which its three files hold it.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "runtime/date.h"
#include "runtime/text.h"

namespace tarvelo {

// As Date::Weekday counts.
inline constexpr int kSundayNumber = 1;
inline constexpr int kSaturdayNumber = 7;
inline constexpr int kWeeksPerMonth = 5;

// 1 for days 1 to 7, 2 for days 8 to 14, and so on.
int WeekOfMonth_Get(Date date);

// A day of any year.
struct MonthDay {
  int month = 0;
  int day = 0;

  bool ExistsIn(int year) const;
  auto operator<=>(const MonthDay&) const = default;
};

// Which weeks of a month are meant, from the first to the fifth.
using Weeks = std::array<bool, kWeeksPerMonth>;
inline constexpr Weeks kAllWeeks{true, true, true, true, true};

struct Weekends {
  Weeks SaturdayWeeks{};
  Weeks SundayWeeks{};

  bool operator==(const Weekends&) const = default;
};

// A fixed date, or a weekday in one week of a month.
struct PublicHoliday {
  // As a week: that weekday all year round, whatever the month says.
  static constexpr int kEveryWeek = 0;

  int month = 0;
  int day_or_week = 0;
  std::optional<int> weekday;
  Text name;

  bool FallsOn(Date date) const;
};

// One day or a period, which runs over the turn of the year when it ends before it begins.
struct SpecialLeave {
  MonthDay first;
  std::optional<MonthDay> last;
  Text name;

  bool FallsOn(Date date) const;
};

struct HolidayCalendar {
  Weekends weekends;
  std::vector<PublicHoliday> PublicHolidayTable;
  std::vector<SpecialLeave> SpecialLeaveTable;
};

// The readers pass over empty and malformed lines. A holiday's name is whatever follows its date
// and the blanks after that, so a line written by hand with fewer blanks than the add-in writes
// reads as it was meant.
Weekends ParseWeekends(std::span<const Text> lines);
std::vector<PublicHoliday> ParsePublicHolidays(std::span<const Text> lines);
std::vector<SpecialLeave> ParseSpecialLeave(std::span<const Text> lines);

std::vector<Text> WeekendRuleLines(const Weekends& weekends);
// The weekend file's `present` lines once the weeks have gone from `opened` to `chosen`, or
// nothing where no week changed. Only the lines of the weeks that changed come or go: a week no
// longer chosen takes every line that holds it, and a week newly chosen, or another that lost its
// line that way, gets a line of its own. Every other line stays as it is, where it is.
std::optional<std::vector<Text>> WeekendRuleLines(std::span<const Text> present,
                                                  const Weekends& opened, const Weekends& chosen);
Text FileLine(const PublicHoliday& holiday);
Text FileLine(const SpecialLeave& leave);

}  // namespace tarvelo
