// What Excel makes of a value that is typed or written into a cell.
#include "spreadsheet/model/entry.h"

#include <chrono>
#include <cmath>

#include "runtime/convert.h"
#include "spreadsheet/model/formula.h"
#include "spreadsheet/model/number_format.h"
#include "spreadsheet/model/reference.h"
#include "spreadsheet/model/refusal.h"

namespace standin {
namespace {

constexpr size_t kLongestText = 32767;

int CurrentYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day{today}.year());
}

Entry DateEntry(tarvelo::Date date) {
  if (date.serial < 0) Refuse(u"1900 年より前の日付は入力できません。");
  const bool has_time = date.serial != std::floor(date.serial);
  return {{date.serial}, has_time ? u"yyyy/m/d h:mm" : u"yyyy/m/d"};
}

// `text` is in its narrow form, as Japanese Excel reads both widths.
std::optional<Entry> ReadConstant(const Text& text) {
  if (tarvelo::EqualsIgnoreCase(text, u"TRUE")) return Entry{{true}};
  if (tarvelo::EqualsIgnoreCase(text, u"FALSE")) return Entry{{false}};
  if (const auto error = ParseCellError(text)) return Entry{{*error}};
  if (tarvelo::IsNumeric(text) && !tarvelo::Contains(text, u"&")) {
    return Entry{{tarvelo::ToDouble(text)}};
  }
  if (const Text digits = text.substr(0, text.size() - 1);
      text.ends_with(u'%') && tarvelo::IsNumeric(digits)) {
    return Entry{{tarvelo::ToDouble(digits) / 100}, u"0%"};
  }
  if (IsDigit(text[0]) && tarvelo::IsDate(text, CurrentYear())) {
    const tarvelo::Date date = tarvelo::ToDate(text, CurrentYear());
    if (date.serial >= 0) return DateEntry(date);
  }
  return std::nullopt;
}

Entry ReadText(const Text& text, CellPosition position, bool in_text_format) {
  if (text.size() > kLongestText) Refuse(u"文字列が長すぎます。");
  if (text.empty()) return {};
  if (text[0] == u'\'') return {{.constant = text.substr(1), .prefixed = true}};
  if (in_text_format) return {{text}};

  const Text narrow = tarvelo::ToNarrow(text);
  if (auto constant = ReadConstant(narrow)) return *std::move(constant);
  const bool has_equals = narrow[0] == u'=';
  if (text.size() > 1 && (has_equals || narrow[0] == u'+' || narrow[0] == u'-')) {
    const Text formula = ToR1C1(Text{u"="}.append(text, has_equals ? 1 : 0), position);
    if (IsWellFormed(formula)) return {{.formula = formula}};
    if (has_equals) Refuse(u"入力した数式は正しくありません。");
  }
  return {{text}};
}

}  // namespace

Entry ReadEntry(const Variant& value, CellPosition position, bool in_text_format) {
  if (const Text* text = value.If<Text>()) return ReadText(*text, position, in_text_format);
  if (const auto* date = value.If<tarvelo::Date>()) return DateEntry(*date);
  if (value.IsEmpty() || value.IsNull()) return {};
  if (value.IsBool() || value.IsCellError()) return {{value}};
  return {{tarvelo::ToDouble(value)}};
}

}  // namespace standin
