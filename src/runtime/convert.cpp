// Conversions between the kinds of variant.
#include "runtime/convert.h"

#include <cmath>
#include <limits>

#include "runtime/date_text.h"
#include "runtime/error.h"
#include "runtime/number_text.h"

namespace tarvelo {
namespace {

using Kind = Variant::Kind;

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

[[noreturn]] void FailToConvert(const Variant& value) {
  throw Error(value.IsNull() ? kInvalidUseOfNull : kTypeMismatch);
}

std::optional<double> NumberOf(const Variant& value) {
  switch (value.GetKind()) {
    case Kind::kEmpty:
      return 0;
    case Kind::kBool:
      return StoredFlag(*value.If<bool>());
    case Kind::kInt32:
      return *value.If<int32_t>();
    case Kind::kSingle:
      return *value.If<float>();
    case Kind::kDouble:
      return *value.If<double>();
    case Kind::kDate:
      return value.If<Date>()->serial;
    case Kind::kText:
      return ParseNumber(*value.If<Text>());
    default:
      return std::nullopt;
  }
}

// The range test comes before the cast, which is undefined for a number the integer type cannot
// hold. Integers arrive already rounded: 32767.4 fits an int16_t as 32767, while 32767.5 becomes
// 32768 and overflows.
template <class Target>
Target Narrowed(double value) {
  using Limits = std::numeric_limits<Target>;
  // For a float, min() would be the smallest positive normal number, hence lowest().
  if (value < Limits::lowest() || value > Limits::max()) throw Error(kOverflow);
  return static_cast<Target>(value);
}

}  // namespace

double ToDouble(const Variant& value) {
  const std::optional<double> number = NumberOf(value);
  if (!number) FailToConvert(value);
  // Narrowed relies on this, as NaN would pass both of its comparisons.
  if (!std::isfinite(*number)) throw Error(kOverflow);
  return *number;
}

int32_t ToInt32(const Variant& value) { return Narrowed<int32_t>(RoundHalfEven(ToDouble(value))); }
int16_t ToInt16(const Variant& value) { return Narrowed<int16_t>(RoundHalfEven(ToDouble(value))); }
float ToSingle(const Variant& value) { return Narrowed<float>(ToDouble(value)); }

bool ToBool(const Variant& value) {
  if (const Text* text = value.If<Text>()) {
    if (EqualsIgnoreCase(*text, u"True")) return true;
    if (EqualsIgnoreCase(*text, u"False")) return false;
  }
  return ToDouble(value) != 0;
}

Text ToText(const Variant& value) {
  switch (value.GetKind()) {
    case Kind::kEmpty:
      return {};
    case Kind::kBool:
      return *value.If<bool>() ? u"True" : u"False";
    case Kind::kInt32:
      return FromUtf8(std::to_string(*value.If<int32_t>()));
    case Kind::kSingle:
      // At fifteen digits the single 0.1 would show as 0.100000001490116.
      return FormatNumber(*value.If<float>(), kSingleDigits);
    case Kind::kDouble:
      return FormatNumber(*value.If<double>(), kDoubleDigits);
    case Kind::kDate:
      return FormatDate(*value.If<Date>());
    case Kind::kText:
      return *value.If<Text>();
    default:
      FailToConvert(value);
  }
}

Date ToDate(const Variant& value, std::optional<int> current_year) {
  if (const Text* text = value.If<Text>()) {
    if (const std::optional<Date> date = ParseDate(*text, current_year)) return *date;
  }
  // Text that is no date may still be a day number, such as "45000".
  const Date date{ToDouble(value)};
  if (!date.IsValid()) throw Error(kOverflow);
  return date;
}

bool IsNumeric(const Variant& value) {
  const std::optional<double> number = NumberOf(value);
  // NumberOf also gives a number for dates, so their kind is ruled out separately. Empty counts as
  // 0.
  return value.GetKind() != Kind::kDate && number && std::isfinite(*number);
}

bool IsDate(const Variant& value, std::optional<int> current_year) {
  if (const Text* text = value.If<Text>()) return ParseDate(*text, current_year).has_value();
  return value.GetKind() == Kind::kDate;
}

double RoundHalfEven(double value, int places) {
  // The remainder rounds halves to even whatever rounding mode the host has left set.
  const double scale = places == 0 ? 1 : std::pow(10.0, places);
  const double scaled = value * scale;
  // The remainder of 2.5 is 0.5, which leaves 2; that of 3.5 is -0.5, which gives 4. If scaling
  // overflows, the value comes back unchanged.
  return std::isfinite(scaled) ? (scaled - std::remainder(scaled, 1.0)) / scale : value;
}

}  // namespace tarvelo
