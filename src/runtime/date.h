// Calendar dates as automation counts them.
#pragma once

#include <compare>

namespace tarvelo {

// Days since 30 December 1899, with the time of day as the fraction. Years run from 100 to 9999.
struct Date {
  double serial = 0;

  // A month or day outside its range carries over, so day 0 is the last day of the month before.
  // Fails with an invalid argument when the result lies outside the years of the calendar.
  static Date FromYmd(int year, int month, int day);

  // Whether the number lies within the years of the calendar; if not, the others overflow.
  bool IsValid() const;
  int Year() const;
  int Month() const;
  int Day() const;
  // 1 for Sunday to 7 for Saturday.
  int Weekday() const;

  Date AddDays(int days) const;
  // Keeps the day of the month where the new month has it, and takes its last day otherwise.
  Date AddMonths(int months) const;

  auto operator<=>(const Date&) const = default;
};

int DaysInMonth(int year, int month);
// Whole days from one date to the other; negative when `to` is the earlier.
int DaysBetween(Date from, Date to);

}  // namespace tarvelo
