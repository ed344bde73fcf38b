// The last day of a new chart, and the dialog that asks for it.
#include "settings_dialogs/end_date.h"

#include <vector>

#include "forms/display.h"
#include "runtime/convert.h"
#include "settings_dialogs/field_checks.h"

namespace tarvelo {
namespace {

constexpr TextView kSlash = u"/";
constexpr TextView kNoDate = u"入力データが有効な日付になっていません。";
constexpr TextView kErrorTitle = u"エラー";

struct NumberShape {
  size_t fewest_characters;
  size_t most_characters;
  int32_t least;
  int32_t most;
};

constexpr NumberShape kYear{4, 4, 100, 9999};
constexpr NumberShape kMonth{1, 2, 1, 12};

std::optional<int32_t> Read(TextView text, const NumberShape& shape) {
  if (text.size() < shape.fewest_characters || text.size() > shape.most_characters) return {};
  const std::optional<int32_t> value = WholeNumber(text);
  return value >= shape.least && value <= shape.most ? value : std::nullopt;
}

Date MonthEnd(int year, int month) { return Date::FromYmd(year, month + 1, 0); }

Text YearAndMonth(Date date) {
  return ToText(date.Year()) + u" 年 " + ToText(date.Month()) + u" 月";
}

// Two numbers are a month and a day if the first can be a month, and else a year and a month.
std::optional<Date> ReadAnswer(forms::Display& display, const Text& answer, Date today) {
  if (!IsDate(answer, today.Year())) return std::nullopt;
  const Date date = ToDate(answer, today.Year());
  const std::vector<Text> pieces = Split(answer, kSlash);
  if (pieces.size() != 2 || !IsNumeric(pieces[0]) || !IsNumeric(pieces[1])) return date;
  if (WholeNumber(pieces[0]) <= kMonth.most) {
    return WholeNumber(pieces[1]) == date.Day() ? std::optional{date} : std::nullopt;
  }
  display.Message(u"最終日の日付の指定がない為 " + YearAndMonth(date) + u"の月末に設定します。",
                  u"確認");
  return MonthEnd(date.Year(), date.Month());
}

// Tells the user that the answer is no date, and returns what to propose next: the end of the month
// for something like 2027/2/30, or else the answer itself.
Text Refuse(forms::Display& display, const Text& answer, Date today) {
  const std::vector<Text> pieces = Split(answer, kSlash);
  if (pieces.size() < 3 || (pieces.size() == 3 && pieces[2].empty())) {
    display.Message(kNoDate, kErrorTitle);
    return answer;
  }
  const Date last = MonthEnd(Read(pieces[0], kYear).value_or(today.Year()),
                             Read(pieces[1], kMonth).value_or(today.Month()));
  display.Message(kNoDate + u"\r\n\r\n" + YearAndMonth(last) + u" の最後の日は " +
                      ToText(last.Day()) + u" 日です。\r\n\r\nもしかすると　" + answer + u" ---> " +
                      ToText(last) + u" ではありませんか？",
                  kErrorTitle);
  return ToText(last);
}

}  // namespace

std::optional<Date> LastDay(Date start, int32_t day_count) {
  const Date last{start.serial + day_count - 1};
  return last.IsValid() ? std::optional{last} : std::nullopt;
}

std::optional<Date> AskEndDate(forms::Display& display, std::optional<Date> present, Date today) {
  Text proposal = present ? ToText(*present) : Text{};
  Text reminder;
  while (true) {
    const Text prompt = u"終了日を入力して下さい。\r\n\r\n" + reminder;
    const Text answer = ToNarrow(display.InputBox(prompt, u"終了日指定", proposal).value_or(u""));
    if (answer.empty()) return std::nullopt;
    if (const std::optional<Date> end = ReadAnswer(display, answer, today)) {
      return end == present ? std::nullopt : end;
    }
    proposal = Refuse(display, answer, today);
    reminder = u"前回入力値 " + answer;
  }
}

}  // namespace tarvelo
