// Reading and writing dates in the Japanese order: year, month, day.
#include "runtime/date_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Reads a date by narrowing the text, splitting off a time at the colon, and bringing the day's
// separators down to slashes before the numbers are checked. Text that does not fit gives no date
// rather than an error. FormatDate writes a form that ParseDate reads back, to the second.
constexpr int kSecondsPerDay = 24 * 60 * 60;
// Two-digit years below this lie in the 2000s, the others in the 1900s.
constexpr int kCenturyPivot = 30;

// The numbers between the separators; none if any piece is not a number of up to four digits.
std::vector<int> Numbers(TextView text, TextView separator) {
  std::vector<int> numbers;
  for (const Text& piece : Split(text, separator)) {
    const Text digits = Trim(piece);
    if (digits.empty() || digits.size() > 4) return {};
    // ToInt32 alone would also accept signs, exponents and "&H".
    if (digits.find_first_not_of(u"0123456789") != Text::npos) return {};
    numbers.push_back(ToInt32(digits));
  }
  return numbers;
}

std::optional<Date> ExistingDate(int year, int month, int day) {
  // 29 becomes 2029 and 30 becomes 1930. This must come first, as DaysInMonth fails for years
  // below 100.
  if (year < 100) year += year < kCenturyPivot ? 2000 : 1900;
  // FromYmd would carry 30 February over into March, so such days are refused here.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return Date::FromYmd(year, month, day);
}

std::optional<Date> ParseDay(Text text, std::optional<int> current_year) {
  // As a slash, the last mark would leave an empty piece, and Numbers would reject the text.
  if (text.ends_with(u'日') || text.ends_with(u'月')) text.pop_back();
  for (const TextView separator : {u"-", u"年", u"月"}) text = ReplaceAll(text, separator, u"/");
  const std::vector<int> n = Numbers(text, u"/");
  if (n.size() == 3) {
    // 1/31/2027 is taken as month, day, year; 1/2/3 stays year first.
    const bool year_last = n[0] <= 12 && n[2] > 31;
    return year_last ? ExistingDate(n[2], n[0], n[1]) : ExistingDate(n[0], n[1], n[2]);
  }
  if (n.size() != 2) return std::nullopt;
  // A number that cannot be a month is the year, so 13/5 is 1 May 2013.
  if (n[0] > 12) return ExistingDate(n[0], n[1], 1);
  if (n[1] > 31) return ExistingDate(n[1], n[0], 1);
  return current_year ? ExistingDate(*current_year, n[0], n[1]) : std::nullopt;
}

// The fraction of a day for H:mm or H:mm:ss.
std::optional<double> ParseTime(TextView text) {
  std::vector<int> n = Numbers(text, u":");
  if (n.size() == 2) n.push_back(0);
  if (n.size() != 3 || n[0] > 23 || n[1] > 59 || n[2] > 59) return std::nullopt;
  return static_cast<double>((n[0] * 60 + n[1]) * 60 + n[2]) / kSecondsPerDay;
}

}  // namespace

std::optional<Date> ParseDate(TextView text, std::optional<int> current_year) {
  const Text narrow = Trim(ToNarrow(text));
  const size_t colon = narrow.find(u':');
  if (colon == Text::npos) return ParseDay(narrow, current_year);

  // Without a blank before the colon, npos + 1 wraps to 0 and the whole text is the time, on day
  // 0.
  const size_t time_start = narrow.rfind(u' ', colon) + 1;
  const std::optional<double> time = ParseTime(narrow.substr(time_start));
  const std::optional<Date> day =
      time_start == 0 ? Date{} : ParseDay(Trim(narrow.substr(0, time_start)), current_year);
  if (!time || !day) return std::nullopt;
  // Before day 0 the time is subtracted: 6:00 on day -1 is -1.25.
  return Date{day->serial + std::copysign(*time, day->serial)};
}

Text FormatDate(Date date) {
  Text day = ZeroPadded(date.Year(), 4) + u"/" + ZeroPadded(date.Month(), 2) + u"/" +
             ZeroPadded(date.Day(), 2);
  const double fraction = std::abs(date.serial - std::trunc(date.serial));
  // The cap keeps a time just before midnight from rounding up to 24:00:00.
  const int seconds = std::min(ToInt32(fraction * kSecondsPerDay), kSecondsPerDay - 1);
  if (seconds == 0) return day;
  const Text time = ToText(seconds / 3600) + u":" + ZeroPadded(seconds / 60 % 60, 2) + u":" +
                    ZeroPadded(seconds % 60, 2);
  // Day 0 with a time is written as the time alone, just as ParseDate reads it.
  return std::abs(date.serial) < 1 ? time : day + u" " + time;
}

}  // namespace tarvelo
