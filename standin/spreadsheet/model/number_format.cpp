// Displaying values by the number formats of Japanese Excel.
#include "spreadsheet/model/number_format.h"

#include <array>
#include <cmath>
#include <vector>

#include "runtime/convert.h"
#include "spreadsheet/model/cell.h"

namespace standin {
namespace {

using tarvelo::Date;
using tarvelo::ToText;
using tarvelo::ZeroPadded;

constexpr std::array<std::pair<int32_t, TextView>, 7> kErrorTexts{{{2000, u"#NULL!"},
                                                                   {2007, u"#DIV/0!"},
                                                                   {2015, u"#VALUE!"},
                                                                   {2023, u"#REF!"},
                                                                   {2029, u"#NAME?"},
                                                                   {2036, u"#NUM!"},
                                                                   {2042, u"#N/A"}}};

struct Era {
  double first_day;
  int first_year;
  // For "g", "gg" and "ggg".
  std::array<TextView, 3> names;
};

constexpr std::array<Era, 5> kEras{{{43586, 2019, {u"R", u"令", u"令和"}},
                                    {32516, 1989, {u"H", u"平", u"平成"}},
                                    {9856, 1926, {u"S", u"昭", u"昭和"}},
                                    {4595, 1912, {u"T", u"大", u"大正"}},
                                    {0, 1868, {u"M", u"明", u"明治"}}}};

constexpr TextView kDateLetters = u"ymdagehs";
constexpr TextView kDigitSigns = u"0#?,.";
constexpr int kGeneralDecimals = 9;
constexpr int32_t kSecondsPerDay = 86400;

struct Token {
  enum class Kind { kLiteral, kDate, kDigits, kPercent, kGeneral };
  Kind kind;
  Text text;
};

using Section = std::vector<Token>;

bool IsOneOf(char16_t character, TextView set) { return set.find(character) != TextView::npos; }

TextView TakeFront(TextView& text, size_t length) {
  const TextView front = text.substr(0, length);
  text.remove_prefix(front.size());
  return front;
}

// Takes an opening character, the text up to the closing one and that one too.
TextView TakeEnclosed(TextView& text, char16_t closing) {
  text.remove_prefix(1);
  const TextView inner = TakeFront(text, text.find(closing));
  TakeFront(text, 1);
  return inner;
}

Token TakeToken(TextView& format) {
  using enum Token::Kind;
  const char16_t first = format[0];
  if (format.starts_with(kGeneralFormat)) {
    return {kGeneral, Text{TakeFront(format, kGeneralFormat.size())}};
  }
  if (first == u'"') return {kLiteral, Text{TakeEnclosed(format, u'"')}};
  if (first == u'[') {
    TakeEnclosed(format, u']');
    return {kLiteral, {}};
  }
  if (first == u'!') return {kLiteral, Text{TakeFront(format, 2).substr(1)}};
  if (first == u'_' || first == u'*') {
    TakeFront(format, 2);
    return {kLiteral, first == u'_' ? u" " : u""};
  }
  if (IsOneOf(tarvelo::ToLower(format.substr(0, 1))[0], kDateLetters)) {
    return {kDate, tarvelo::ToLower(TakeFront(format, format.find_first_not_of(first)))};
  }
  if (IsOneOf(first, u"0#?")) {
    return {kDigits, Text{TakeFront(format, format.find_first_not_of(kDigitSigns))}};
  }
  return {first == u'%'   ? kPercent
          : first == u'@' ? kGeneral
                          : kLiteral,
          Text{TakeFront(format, 1)}};
}

// For positive numbers, negative numbers and zero.
std::vector<Section> ReadSections(TextView format) {
  std::vector<Section> sections(1);
  while (!format.empty()) {
    if (format[0] == u';') {
      format.remove_prefix(1);
      sections.emplace_back();
    } else {
      sections.back().push_back(TakeToken(format));
    }
  }
  return sections;
}

bool Has(const Section& section, Token::Kind kind) {
  return std::any_of(section.begin(), section.end(),
                     [kind](const Token& token) { return token.kind == kind; });
}

struct CalendarDay {
  int year;
  int month;
  int day;
};

// Excel counts 1900/1/1 as day 1 and takes 1900 for a leap year, so below day 61 it shows the day
// after automation's, and days 0 and 60 are 1900/1/0 and 1900/2/29. The weekdays agree throughout.
CalendarDay ShownDay(Date date) {
  constexpr double kFirstTrueDay = 61;
  constexpr double kLeapDay = 60;
  const double day = std::floor(date.serial);
  if (day == 0) return {1900, 1, 0};
  if (day == kLeapDay) return {1900, 2, 29};
  const Date shown = day < kFirstTrueDay ? Date{date.serial + 1} : date;
  return {shown.Year(), shown.Month(), shown.Day()};
}

Text DatePart(Date date, TextView code, bool after_hours) {
  const int width = code.size() > 1 ? 2 : 1;
  const CalendarDay shown = ShownDay(date);
  const auto seconds =
      static_cast<int32_t>(std::round((date.serial - std::floor(date.serial)) * kSecondsPerDay));
  const Era& era = *std::find_if(kEras.begin(), kEras.end(),
                                 [&](const Era& each) { return date.serial >= each.first_day; });
  switch (code[0]) {
    case u'y':
      return code.size() > 2 ? ToText(shown.year) : ZeroPadded(shown.year % 100, 2);
    case u'm':
      return ZeroPadded(after_hours ? seconds / 60 % 60 : shown.month, width);
    case u'd':
      return ZeroPadded(shown.day, width);
    case u'a':
      return Text(1, u"日月火水木金土"[date.Weekday() - 1]).append(code.size() > 3 ? u"曜日" : u"");
    case u'g':
      return Text{era.names[std::min(code.size(), era.names.size()) - 1]};
    case u'e':
      return ZeroPadded(shown.year - era.first_year + 1, width);
    case u'h':
      return ZeroPadded(seconds / 3600, width);
    default:
      return ZeroPadded(seconds % 60, width);
  }
}

Text DisplayDate(Date date, const Section& section) {
  if (date.serial < 0 || !date.IsValid()) return u"########";
  Text text;
  bool after_hours = false;
  for (const Token& token : section) {
    const bool is_part = token.kind == Token::Kind::kDate;
    text += is_part ? DatePart(date, token.text, after_hours) : token.text;
    if (is_part) after_hours = token.text[0] == u'h';
  }
  return text;
}

// `pattern` is such as "#,##0.00"; the number is not negative.
Text DisplayDigits(double number, TextView pattern) {
  const TextView whole_pattern = TakeFront(pattern, pattern.find(u'.'));
  const size_t decimals = pattern.empty() ? 0 : pattern.size() - 1;
  const auto zeros = [](TextView part) {
    return static_cast<size_t>(std::count(part.begin(), part.end(), u'0'));
  };

  const double scaled = std::round(number * std::pow(10.0, static_cast<double>(decimals)));
  Text digits = scaled == 0 ? Text{} : ToText(scaled);
  const size_t least = decimals + zeros(whole_pattern);
  if (digits.size() < least) digits.insert(0, least - digits.size(), u'0');

  Text whole = digits.substr(0, digits.size() - decimals);
  Text fraction = digits.substr(whole.size());
  while (fraction.size() > zeros(pattern) && fraction.back() == u'0') fraction.pop_back();
  if (IsOneOf(u',', whole_pattern)) {
    for (auto place = std::ssize(whole) - 3; place > 0; place -= 3) whole.insert(place, 1, u',');
  }
  return pattern.empty() ? whole : whole.append(u".").append(fraction);
}

Text DisplayMagnitude(double number, const Section& section) {
  if (Has(section, Token::Kind::kPercent)) number *= 100;
  Text text;
  for (const Token& token : section) {
    if (token.kind == Token::Kind::kDigits) {
      text += DisplayDigits(number, token.text);
    } else if (token.kind == Token::Kind::kGeneral) {
      text += ToText(tarvelo::RoundHalfEven(number, kGeneralDecimals));
    } else {
      text += token.text;
    }
  }
  return text;
}

}  // namespace

bool IsDateFormat(TextView format) {
  return format != kGeneralFormat && Has(ReadSections(format)[0], Token::Kind::kDate);
}

Text Display(const Variant& value, TextView format) {
  if (!value.IsNumber()) return ConstantText(value);
  const double number = tarvelo::ToDouble(value);
  const std::vector<Section> sections = ReadSections(format);
  if (Has(sections[0], Token::Kind::kDate)) return DisplayDate(Date{number}, sections[0]);

  const size_t own_section = number < 0 ? 1 : number == 0 ? 2 : 0;
  if (own_section < sections.size())
    return DisplayMagnitude(std::abs(number), sections[own_section]);
  return Text{number < 0 ? u"-" : u""}.append(DisplayMagnitude(std::abs(number), sections[0]));
}

Text ConstantText(const Variant& value) {
  if (const bool* flag = value.If<bool>()) return *flag ? u"TRUE" : u"FALSE";
  if (const auto* error = value.If<tarvelo::CellError>()) {
    for (const auto& [code, text] : kErrorTexts) {
      if (code == error->code) return Text{text};
    }
    return Text{kErrorTexts.back().second};
  }
  return ToText(value);
}

std::optional<tarvelo::CellError> ParseCellError(TextView text) {
  for (const auto& [code, spelling] : kErrorTexts) {
    if (text == spelling) return tarvelo::CellError{code};
  }
  return std::nullopt;
}

}  // namespace standin
