// Gregorian calendar arithmetic on automation's day numbers.
#include "runtime/date.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "runtime/error.h"

namespace tarvelo {
namespace {

namespace chrono = std::chrono;

// Turns day numbers into calendar fields and back through chrono's day count. Reading a field goes
// through DayNumber, which reports an overflow for a bad serial; building a date goes through
// FirstOfMonth and Checked, which report an invalid argument.
constexpr chrono::sys_days kDayZero{chrono::year{1899} / 12 / 30};
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

// Before day 0 the fraction still counts forwards from midnight, so the day is the whole part.
int DayNumber(Date date) {
  if (!date.IsValid()) throw Error(kOverflow);
  // The cast cuts towards zero: -1.25 is day -1, 29 December 1899, at 6:00.
  return static_cast<int>(date.serial);
}

chrono::sys_days ToDays(Date date) { return kDayZero + chrono::days{DayNumber(date)}; }

Date Checked(double serial) {
  const Date date{serial};
  if (!date.IsValid()) throw Error(kInvalidArgument);
  return date;
}

Date FirstOfMonth(int year, int64_t month) {
  const int64_t months = int64_t{year} * 12 + month - 1;
  // January 10000 is let through because day 0 of it is 31 December 9999, which DaysInMonth needs.
  // Checked rejects its later days.
  if (months < kFirstYear * 12 || months > (kLastYear + 1) * 12) throw Error(kInvalidArgument);
  // Month 14 of 2024 is 24301 months, which gives 2025 and February.
  const chrono::sys_days first{chrono::year{static_cast<int>(months / 12)} /
                               static_cast<int>(months % 12 + 1) / 1};
  return {static_cast<double>((first - kDayZero).count())};
}

}  // namespace

Date Date::FromYmd(int year, int month, int day) {
  return Checked(FirstOfMonth(year, month).serial + day - 1);
}

bool Date::IsValid() const {
  constexpr auto kFirst = chrono::sys_days{chrono::year{kFirstYear} / 1 / 1} - kDayZero;
  constexpr auto kLast = chrono::sys_days{chrono::year{kLastYear} / 12 / 31} - kDayZero;
  // Times on days before day 0 lie below the whole number, so the first day reaches down almost to
  // the next one. NaN fails both comparisons.
  return serial > kFirst.count() - 1 && serial < kLast.count() + 1;
}

int Date::Year() const { return static_cast<int>(chrono::year_month_day{ToDays(*this)}.year()); }

int Date::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{ToDays(*this)}.month()));
}

int Date::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{ToDays(*this)}.day()));
}

int Date::Weekday() const {
  return static_cast<int>(chrono::weekday{ToDays(*this)}.c_encoding()) + 1;
}

Date Date::AddDays(int days) const { return Checked(serial + days); }

Date Date::AddMonths(int months) const {
  const Date first = FirstOfMonth(Year(), int64_t{Month()} + months);
  // 31 January 2024 plus one month takes min(31, 29), so 29 February. The time of day is dropped.
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1);
}

int DaysInMonth(int year, int month) { return Date::FromYmd(year, month + 1, 0).Day(); }

// Times are ignored: from 23:00 to 1:00 the next day is one day.
int DaysBetween(Date from, Date to) { return DayNumber(to) - DayNumber(from); }

}  // namespace tarvelo
