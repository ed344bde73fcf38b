// Code page 932 in both directions, from one table.
#include "runtime/cp932.h"

#include <algorithm>
#include <vector>

namespace tarvelo {
namespace {

struct Row {
  int lead;
  TextView characters;
};

constexpr Row kRows[] = {
#include "runtime/cp932_rows.inc"
};

constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;
constexpr int kNoTrail = 0x7F;
constexpr char16_t kUnused = u'.';

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool IsLead(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Both directions, indexed by code and by character; 0 where there is no counterpart.
class Tables {
 public:
  Tables() {
    for (int code = 1; code <= 0x80; ++code) Add(code, code);
    for (int code = 0xA1; code <= 0xDF; ++code) Add(code, u'｡' + code - 0xA1);
    // Of the codes that share a character Windows writes the first, but it passes over the
    // duplicates in rows 0xED and 0xEE.
    for (const bool duplicates : {false, true}) {
      for (const Row& row : kRows) {
        if ((row.lead == 0xED || row.lead == 0xEE) == duplicates) AddRow(row);
      }
    }
    AddUserDefined();
  }

  std::vector<char16_t> characters = std::vector<char16_t>(0x10000);
  std::vector<uint16_t> codes = std::vector<uint16_t>(0x10000);

 private:
  void Add(int code, int character) {
    characters[code] = static_cast<char16_t>(character);
    if (codes[character] == 0) codes[character] = static_cast<uint16_t>(code);
  }

  void AddRow(const Row& row) {
    int code = row.lead << 8 | kFirstTrail;
    for (const char16_t character : row.characters) {
      if (character != kUnused) Add(code, character);
      ++code;
    }
  }

  // The rows for users' own characters run through the private use area in order.
  void AddUserDefined() {
    int character = 0xE000;
    for (int lead = 0xF0; lead <= 0xF9; ++lead) {
      for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
        if (trail != kNoTrail) Add(lead << 8 | trail, character++);
      }
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

std::optional<uint16_t> Cp932Code(char16_t character) {
  const uint16_t code = TheTables().codes[character];
  if (code == 0 && character != 0) return std::nullopt;
  return code;
}

std::optional<char16_t> Cp932Character(uint16_t code) {
  const char16_t character = TheTables().characters[code];
  if (character == 0 && code != 0) return std::nullopt;
  return character;
}

bool IsDoubleByte(char16_t character) { return Cp932Code(character).value_or(0) > 0xFF; }

std::string ToCp932(TextView text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t character = text[at];
    // A character beyond the basic plane is one character, and the code page has none of them.
    if (IsHighSurrogate(character) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) ++at;
    const uint16_t code = Cp932Code(character).value_or('?');
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
  }
  return bytes;
}

namespace {

// Calls `each` with every code of the bytes and its character, or nothing for a code that is not
// in use.
template <class Each>
void DecodeCp932(std::string_view bytes, Each each) {
  const auto byte_at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  for (size_t i = 0; i < bytes.size(); ++i) {
    int code = byte_at(i);
    // A stray lead byte must not swallow the comma or line break after it.
    if (IsLead(code) && i + 1 < bytes.size() && byte_at(i + 1) >= kFirstTrail) {
      code = code << 8 | byte_at(++i);
    }
    each(code, Cp932Character(static_cast<uint16_t>(code)));
  }
}

}  // namespace

bool IsCp932Lead(char byte) { return IsLead(static_cast<uint8_t>(byte)); }

bool IsCp932Trail(char byte) { return static_cast<uint8_t>(byte) >= kFirstTrail; }

Text FromCp932(std::string_view bytes) {
  Text text;
  DecodeCp932(bytes,
              [&](int, std::optional<char16_t> character) { text += character.value_or(u'・'); });
  return text;
}

bool IsCp932Text(std::string_view bytes) {
  bool in_use = true;
  DecodeCp932(bytes,
              [&](int, std::optional<char16_t> character) { in_use &= character.has_value(); });
  return in_use;
}

bool IsStandardCp932Text(std::string_view bytes) {
  bool standard = true;
  DecodeCp932(bytes, [&](int code, std::optional<char16_t> character) {
    const int lead = code >> 8;
    // Row 0x87 holds NEC's additions; from 0xEAA5 on come IBM's, their copies and user-defined
    // codes. The single byte 0x80 is Windows' own, and none of those sets has it.
    standard &= character.has_value() && code != 0x80 && lead != 0x87 && code < 0xEAA5;
  });
  return standard;
}

bool HasCp932Codes(TextView text) {
  return std::ranges::all_of(text,
                             [](char16_t character) { return Cp932Code(character).has_value(); });
}

}  // namespace tarvelo
