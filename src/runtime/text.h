// Text as Excel holds it, in UTF-16 units, and the everyday operations on it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr TextView kCrLf = u"\r\n";

// The standard library joins strings, but not views.
Text operator+(TextView left, TextView right);

bool Contains(TextView text, TextView part);
Text ReplaceAll(TextView text, TextView from, TextView to);

// These strip spaces of both widths.
Text Trim(TextView text);
Text TrimLeft(TextView text);
Text TrimRight(TextView text);

// The pieces between the separators; an empty text has none.
std::vector<Text> Split(TextView text, TextView separator);
Text Join(std::span<const Text> pieces, TextView separator);

// Letter case means the Latin letters of both widths.
Text ToLower(TextView text);
Text ToUpper(TextView text);
bool EqualsIgnoreCase(TextView left, TextView right);

// Full-width letters, digits, signs, spaces and katakana in their half-width forms. A voiced
// katakana becomes two characters.
Text ToNarrow(TextView text);
// The reverse of ToNarrow.
Text ToWide(TextView text);

std::string ToUtf8(TextView text);
// Each ill-formed sequence becomes one U+FFFD.
Text FromUtf8(std::string_view bytes);
// Well-formed UTF-8 has no overlong form, no surrogate and no code above U+10FFFF.
bool IsWellFormedUtf8(std::string_view bytes);

}  // namespace tarvelo
