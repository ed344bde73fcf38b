// Code page 932, the encoding of the data files, without best-fit substitutions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace tarvelo {

// A character's one- or two-byte code, if the code page has it.
std::optional<uint16_t> Cp932Code(char16_t character);
// The character of a one- or two-byte code, if the code is in use.
std::optional<char16_t> Cp932Character(uint16_t code);
bool IsDoubleByte(char16_t character);
// A lead byte and any byte from 0x40 on make one two-byte code.
bool IsCp932Lead(char byte);
bool IsCp932Trail(char byte);

// A character that the code page lacks becomes "?".
std::string ToCp932(TextView text);
// A code that is not in use becomes "・", as on Windows.
Text FromCp932(std::string_view bytes);
// Whether every code of the bytes is in use, as in whatever ToCp932 writes.
bool IsCp932Text(std::string_view bytes);
// Whether every code is in use and from the standard sets, ASCII, half-width katakana and JIS X
// 0208, which every Japanese encoding has: none from the vendors' rows or user-defined.
bool IsStandardCp932Text(std::string_view bytes);
// Whether the code page has every character of the text.
bool HasCp932Codes(TextView text);

}  // namespace tarvelo
