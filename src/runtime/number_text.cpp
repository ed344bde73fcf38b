// Reading and writing numbers without the C library's locale.
#include "runtime/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Reads numbers by taking pieces off the front of a view, and writes them from digits it lays out
// itself. ParseNumber and Val share TakeDecimal and the hexadecimal prefix, but ParseNumber
// demands that the whole text be a number, while Val reads as far as it can and gives 0 for none.
// Each Take function moves the caller's view past what it accepts, so the order of the calls is
// the grammar.
constexpr TextView kHexDigits = u"0123456789ABCDEF";

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Takes the first character off the text if it is one of those given.
bool Take(TextView& text, TextView characters) {
  if (text.empty() || characters.find(text.front()) == TextView::npos) return false;
  text.remove_prefix(1);
  return true;
}

// Takes one sign at most: "+-5" leaves "-5", in which no digits are then found.
bool TakeMinus(TextView& text) { return !Take(text, u"+") && Take(text, u"-"); }

// When grouped, commas after the first digit are dropped wherever they stand, so "1,234" gives
// "1234" but ",5" gives nothing.
std::string TakeDigits(TextView& text, bool grouped = false) {
  std::string digits;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      digits += static_cast<char>(text.front());
    } else if (!grouped || digits.empty() || text.front() != u',') {
      break;
    }
    text.remove_prefix(1);
  }
  return digits;
}

// Takes an exponent such as E-5, or nothing.
int TakeExponent(TextView& text) {
  constexpr int kFarBeyondDouble = 100000;
  // Works on a copy, so that an E without digits stays in the text: "5E" is then no number to
  // ParseNumber, and 5 to Val.
  TextView rest = text;
  if (!Take(rest, u"EeDd")) return 0;
  const bool negative = TakeMinus(rest);
  const std::string digits = TakeDigits(rest);
  if (digits.empty()) return 0;
  text = rest;
  int exponent = 0;
  for (const char digit : digits) {
    // The cap keeps a long exponent from overflowing the int.
    exponent = std::min(exponent * 10 + digit - '0', kFarBeyondDouble);
  }
  return negative ? -exponent : exponent;
}

// Takes a decimal number off the front of the text.
std::optional<double> TakeDecimal(TextView& text, bool grouped) {
  const bool negative = TakeMinus(text);
  const std::string whole = TakeDigits(text, grouped);
  const std::string fraction = Take(text, u".") ? TakeDigits(text) : "";
  if (whole.empty() && fraction.empty()) return std::nullopt;
  const int exponent = TakeExponent(text);

  // The added zeros put digits on both sides of the point: ".5" becomes "0.50e0" and "5." becomes
  // "05.0e0".
  const std::string plain = "0" + whole + "." + fraction + "0e" + std::to_string(exponent);
  double value = 0;
  if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc{}) {
    // from_chars reports too large and too small alike and leaves the value alone, so the size
    // decides: 1E400 gives 401 and infinity, 1E-400 gives -399 and 0.
    const bool too_large = exponent + static_cast<int>(whole.size()) > 1;
    value = too_large ? std::numeric_limits<double>::infinity() : 0;
  }
  return negative ? -value : value;
}

bool TakeHexPrefix(TextView& text) {
  if (!EqualsIgnoreCase(text.substr(0, 2), u"&H")) return false;
  text.remove_prefix(2);
  return true;
}

Text WithoutBlanks(TextView text) {
  Text rest(text);
  std::erase_if(rest, [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; });
  return rest;
}

}  // namespace

std::optional<double> ParseNumber(TextView text) {
  const Text narrow = Trim(ToNarrow(text));
  TextView rest = narrow;
  if (TakeHexPrefix(rest)) {
    // FromHex stops quietly at a character it does not know, so the digits are checked first.
    if (rest.empty() || ToUpper(rest).find_first_not_of(kHexDigits) != Text::npos) {
      return std::nullopt;
    }
    return rest.size() > 8 ? std::numeric_limits<double>::infinity() : FromHex(rest);
  }
  const std::optional<double> value = TakeDecimal(rest, /*grouped=*/true);
  return rest.empty() ? value : std::nullopt;
}

// `digits` is the number of significant digits, from 1 to the 26 that the buffer has room for
// beside the point and exponent.
Text FormatNumber(double value, int digits) {
  if (!std::isfinite(value)) throw Error(kOverflow);
  // Zero, negative zero included, would lose all its figures when the trailing zeros are cut.
  if (value == 0) return u"0";

  // The scientific form does the rounding; it reads d.ddde+xx.
  char buffer[32];
  const char* end = std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value),
                                  std::chars_format::scientific, digits - 1)
                        .ptr;
  const std::string scientific(static_cast<const char*>(buffer), end);
  const size_t mark = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(mark + 1));
  std::string figures = scientific.substr(0, mark).erase(1, 1);
  figures.erase(figures.find_last_not_of('0') + 1);
  const int count = static_cast<int>(figures.size());

  // The second test counts decimal places. With 15 digits, 1E-15 needs 15 and is written out,
  // while 1.5E-15 needs 16 and keeps its exponent.
  if (exponent >= digits || count - exponent - 1 > digits) {
    if (count > 1) figures.insert(1, ".");
    figures += "E" + scientific.substr(mark + 1);
  } else if (exponent < 0) {
    // Figures 123 with exponent -3 become 0.00123.
    figures.insert(0, "0." + std::string(-exponent - 1, '0'));
  } else if (exponent + 1 < count) {
    figures.insert(exponent + 1, ".");
  } else {
    // Restores the zeros cut above: 12 with exponent 3 becomes 1200.
    figures.append(exponent + 1 - count, '0');
  }
  return FromUtf8(value < 0 ? "-" + figures : figures);
}

double Val(TextView text) {
  // Blanks go even between digits, so "1 2" reads as 12.
  const Text packed = WithoutBlanks(text);
  TextView rest = packed;
  if (TakeHexPrefix(rest)) return FromHex(rest);
  const double value = TakeDecimal(rest, /*grouped=*/false).value_or(0);
  if (!std::isfinite(value)) throw Error(kOverflow);
  return value;
}

Text ZeroPadded(int32_t value, int width) {
  // Widened first, since the lowest int32_t has no positive counterpart. The width leaves out the
  // minus: -5 at width 3 gives -005.
  std::string digits = std::to_string(std::abs(int64_t{value}));
  digits.insert(0, std::max(0, width - static_cast<int>(digits.size())), '0');
  return FromUtf8(value < 0 ? "-" + digits : digits);
}

Text ToHex(int32_t value) {
  Text digits;
  // Unsigned, so that -1 gives FFFFFFFF.
  auto rest = static_cast<uint32_t>(value);
  do {
    digits.insert(digits.begin(), kHexDigits[rest % 16]);
    rest /= 16;
  } while (rest != 0);
  return digits;
}

int32_t FromHex(TextView text) {
  uint32_t value = 0;
  for (const char16_t c : ToUpper(WithoutBlanks(text))) {
    const size_t digit = kHexDigits.find(c);
    if (digit == TextView::npos) break;
    // Past eight digits the upper bits drop out; FFFFFFFF comes back as -1.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

}  // namespace tarvelo
