// Conversions between values and text, the same on every machine whatever its locale.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/variant.h"

namespace tarvelo {

// Each fails with a type mismatch for a value that is not of the kind, and with an overflow for one
// out of range. Empty is 0, false or ""; true is -1; halves round to the even number. Text may
// have digits of either width, blanks around it, thousands separators, an exponent or "&H".
int32_t ToInt32(const Variant& value);
int16_t ToInt16(const Variant& value);
float ToSingle(const Variant& value);
double ToDouble(const Variant& value);
// Also reads the words True and False in any letter case.
bool ToBool(const Variant& value);
// Singles have seven significant digits, doubles fifteen; dates read yyyy/MM/dd.
Text ToText(const Variant& value);
// Reads 2027/1/31, 2027-1-31, 2027年1月31日, 27/1/31 and 2027/1, with or without a time. A text
// without a year, such as 1/31, is a date only when `current_year` is given.
Date ToDate(const Variant& value, std::optional<int> current_year = std::nullopt);

// Whether ToDouble would succeed; dates do not count.
bool IsNumeric(const Variant& value);
// Whether the value is a date, or a text that ToDate reads.
bool IsDate(const Variant& value, std::optional<int> current_year = std::nullopt);

// The number that a text begins with, blanks skipped; 0 when there is none.
double Val(TextView text);
// Rounds to a number of decimal places, halves to the even digit.
double RoundHalfEven(double value, int places = 0);
// Decimal digits with zeros in front, up to the width.
Text ZeroPadded(int32_t value, int width);

// Upper-case digits without leading zeros; a negative value as its two's complement.
Text ToHex(int32_t value);
// The hexadecimal digits that a text begins with, blanks skipped; the last eight count.
int32_t FromHex(TextView text);

// How a flag is stored where its writer uses automation's true.
constexpr int32_t StoredFlag(bool on) { return on ? -1 : 0; }

}  // namespace tarvelo
