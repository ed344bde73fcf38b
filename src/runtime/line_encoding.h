// Which encoding a line of a data file without a byte-order mark was written in: code page 932, as
// the add-in and its older versions write, or UTF-8, as many editors save.
#pragma once

#include <span>
#include <string_view>

#include "runtime/text.h"

namespace tarvelo {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view line);

// Whether the lines of a file without a byte-order mark are UTF-8 where they could be either and
// their shape says nothing.
bool Utf8Leaning(std::span<const std::string_view> lines);

// How a line was read: in UTF-8, in code page 932, or as plain ASCII, the same in both.
enum class ReadIn { kAscii, kUtf8, kCp932 };

struct Decoded {
  Text text;
  ReadIn read_in;
};

// A line's text, read as what it was most likely written in. A line after the first that begins
// with a byte-order mark (two files put together) is read as UTF-8 wherever it may be, and the
// mark is no part of it.
Decoded DecodeLine(std::string_view line, bool utf8_leaning);

}  // namespace tarvelo
