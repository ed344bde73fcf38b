// Telling code page 932 from UTF-8 in a line of a data file that has no byte-order mark to say
// which it is. The rule is told in docs/architecture.md.
#include "runtime/line_encoding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/cp932.h"

namespace tarvelo {
namespace {

// How the bytes of a line may be read.
enum class Reading { kAscii, kUtf8Only, kCp932Only, kEither };

Reading ReadingOf(std::string_view line) {
  if (std::ranges::all_of(line, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; })) {
    return Reading::kAscii;
  }
  if (!IsWellFormedUtf8(line)) return Reading::kCp932Only;
  return IsCp932Text(line) ? Reading::kEither : Reading::kUtf8Only;
}

constexpr TextView kJisBeyondCp932 =
#include "runtime/jis_beyond_cp932.inc"
    ;

// Whether a Japanese character set has the character: code page 932, or the newer JIS set, which
// adds kanji such as 剝, 塡, 頰 and 鷗, those of Extension A that family and shop names hold, such
// as 㐂 and 㟢, and a few accented letters.
bool IsJapaneseCharacter(char32_t character) {
  if (character > 0xFFFF) return false;
  const auto unit = static_cast<char16_t>(character);
  return Cp932Code(unit) || std::ranges::binary_search(kJisBeyondCp932, unit);
}

// Blocks of characters that Japanese text does not use, but that code page 932's kanji and kana
// make when their bytes are taken for UTF-8: the scripts from Samaritan to Mongolian, Greek
// Extended, Glagolitic to Tifinagh, Bopomofo and Hangul letters, CJK Extension A and Yijing, Yi to
// Hangul syllables, and presentation forms.
constexpr std::pair<char32_t, char32_t> kForeignBlocks[] = {
    {0x0800, 0x1DFF}, {0x1F00, 0x1FFF}, {0x2C00, 0x2DFF}, {0x3100, 0x318F}, {0x31A0, 0x31EF},
    {0x3400, 0x4DFF}, {0xA000, 0xD7FF}, {0xFB00, 0xFDFF}, {0xFE20, 0xFE2F}, {0xFE50, 0xFEFF},
};

bool IsForeign(char32_t character) {
  return !IsJapaneseCharacter(character) &&
         std::ranges::any_of(kForeignBlocks, [&](const auto& block) {
           return character >= block.first && character <= block.second;
         });
}

// A kanji that no Japanese character set has.
bool IsKanjiBeyondJis(char32_t character) {
  return character >= 0x4E00 && character <= 0x9FFF && !IsJapaneseCharacter(character);
}

// A kanji of the unified blocks, Extension A included, or of the compatibility block.
bool IsHan(char32_t character) {
  return (character >= 0x3400 && character <= 0x4DBF) ||
         (character >= 0x4E00 && character <= 0x9FFF) ||
         (character >= 0xF900 && character <= 0xFAFF);
}

// Where each block of those ranges begins, from Samaritan, Mandaic and Syriac to the Arabic
// presentation forms: the letters of one script lie in one block.
constexpr char32_t kForeignBlockStarts[] = {
    0x0800, 0x0840, 0x0860, 0x0870, 0x08A0, 0x0900, 0x0980, 0x0A00, 0x0A80, 0x0B00, 0x0B80, 0x0C00,
    0x0C80, 0x0D00, 0x0D80, 0x0E00, 0x0E80, 0x0F00, 0x1000, 0x10A0, 0x1100, 0x1200, 0x1380, 0x13A0,
    0x1400, 0x1680, 0x16A0, 0x1700, 0x1720, 0x1740, 0x1760, 0x1780, 0x1800, 0x18B0, 0x1900, 0x1950,
    0x1980, 0x19E0, 0x1A00, 0x1A20, 0x1AB0, 0x1B00, 0x1B80, 0x1BC0, 0x1C00, 0x1C50, 0x1C80, 0x1C90,
    0x1CC0, 0x1CD0, 0x1D00, 0x1D80, 0x1DC0, 0x1F00, 0x2C00, 0x2C60, 0x2C80, 0x2D00, 0x2D30, 0x2D80,
    0x2DE0, 0x3100, 0x3130, 0x31A0, 0x31C0, 0x3400, 0x4DC0, 0xA000, 0xA490, 0xA4D0, 0xA500, 0xA640,
    0xA6A0, 0xA700, 0xA720, 0xA800, 0xA830, 0xA840, 0xA880, 0xA8E0, 0xA900, 0xA930, 0xA960, 0xA980,
    0xA9E0, 0xAA00, 0xAA60, 0xAA80, 0xAAE0, 0xAB00, 0xAB30, 0xAB70, 0xABC0, 0xAC00, 0xD7B0, 0xFB00,
    0xFB50, 0xFE20, 0xFE50, 0xFE70};

// What a word is made of: kanji, the letters of one foreign block, or anything else.
enum class Script : size_t { kOther, kHan, kFirstForeign };

Script ScriptOf(char32_t character) {
  if (IsHan(character)) return Script::kHan;
  if (!IsForeign(character)) return Script::kOther;
  const auto block = std::ranges::upper_bound(kForeignBlockStarts, character);
  return Script{static_cast<size_t>(Script::kFirstForeign) +
                static_cast<size_t>(block - std::begin(kForeignBlockStarts))};
}

// The character that a well-formed UTF-8 sequence begins with at `at`, and its length.
std::pair<char32_t, size_t> Utf8At(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<uint8_t>(bytes[i])); };
  const char32_t lead = byte(at);
  const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t character = size == 1 ? lead : lead & (0x7F >> size);
  for (size_t i = 1; i < size; ++i) character = character << 6 | (byte(at + i) & 0x3F);
  return {character, size};
}

// Whether the UTF-8 reading of a line that can be read both ways is unlike Japanese, in the way
// that an older version's words become when their bytes are taken for UTF-8: one stray character
// among others, where a word of another script is a run of its letters. That is a letter of a
// foreign script in a line where no two of its letters stand together ("縺れ込" reads "あꍞ",
// where "สมชาย" and "हल न चल" are words), or a kanji that no Japanese character set has, beside
// no other kanji ("茫然" reads "䩑R"), or after none and before a lone ASCII character that code
// page 932 reads as the second byte of a kanji or kana ("閾値" reads "臒l", where "测试A" is
// Chinese).
bool IsUnlikeJapanese(std::string_view line) {
  std::vector<bool> second_byte(line.size());
  for (size_t at = 0; at + 1 < line.size(); ++at) {
    if (IsCp932Lead(line[at]) && IsCp932Trail(line[at + 1])) second_byte[++at] = true;
  }
  struct Character {
    char32_t code;
    Script script;
    size_t at;
  };
  std::vector<Character> characters;
  for (size_t at = 0; at < line.size();) {
    const auto [code, size] = Utf8At(line, at);
    characters.push_back({code, ScriptOf(code), at});
    at += size;
  }
  // Nothing stands before the first character or after the last, where `i` runs past either end.
  const auto script_at = [&](size_t i) {
    return i < characters.size() ? characters[i].script : Script::kOther;
  };
  // The foreign scripts of which the line has a word.
  std::vector<Script> words;
  for (size_t i = 1; i < characters.size(); ++i) {
    if (script_at(i) >= Script::kFirstForeign && script_at(i) == script_at(i - 1)) {
      words.push_back(script_at(i));
    }
  }
  for (size_t i = 0; i < characters.size(); ++i) {
    const Character& character = characters[i];
    if (character.script == Script::kHan) {
      if (IsForeign(character.code) && script_at(i - 1) != Script::kHan &&
          script_at(i + 1) != Script::kHan) {
        return true;
      }
    } else if (character.script >= Script::kFirstForeign &&
               std::ranges::find(words, character.script) == words.end()) {
      return true;
    }
    const bool lone =
        character.code < 0x80 && (i + 1 == characters.size() || characters[i + 1].code >= 0x80);
    if (lone && second_byte[character.at] && i > 0 && IsKanjiBeyondJis(characters[i - 1].code) &&
        script_at(i - 2) != Script::kHan) {
      return true;
    }
  }
  return false;
}

// The signs of Latin-1 (U+00A0 to U+00BF, × and ÷) and the Greek letters, which a Japanese
// keyboard types beside Japanese and which take two bytes of UTF-8.
bool IsSignOrGreek(char32_t character) {
  return (character >= 0xA0 && character <= 0xBF) || character == 0xD7 || character == 0xF7 ||
         (character >= 0x391 && character <= 0x3A9) || (character >= 0x3B1 && character <= 0x3C9);
}

// A character of a Japanese character set that takes three bytes of UTF-8, as kanji and kana do.
bool IsJapaneseOfThreeBytes(char32_t character) {
  return character >= 0x800 && IsJapaneseCharacter(character);
}

// What may stand between a sign and the word it goes with: a number, a space, a point or a sign
// of a number ("角度90°", "床レベル±0", "工事 × 部").
bool IsBetweenSignAndWord(char32_t character) {
  return (character >= '0' && character <= '9') || character == ' ' || character == '.' ||
         character == '-' || character == '+';
}

// Whether every character of the line beyond ASCII takes three or four bytes of UTF-8, as Japanese
// does, or is a sign or Greek letter beside such a Japanese character ("角度90°", "β線").
// Half-width katakana in code page 932 passes for UTF-8 only in pairs, which read as two-byte
// characters (ﾚｲ for ڲ).
bool HasOnlyLongSequences(std::string_view line) {
  std::vector<char32_t> characters;
  std::vector<size_t> sizes;
  for (size_t at = 0; at < line.size();) {
    const auto [code, size] = Utf8At(line, at);
    characters.push_back(code);
    sizes.push_back(size);
    at += size;
  }
  // The nearest character beyond ASCII from `i` on, stepping by `step`, passing over what may
  // stand between a sign and its word; 0 where there is none.
  const auto nearest = [&](size_t i, ptrdiff_t step) -> char32_t {
    for (auto at = static_cast<ptrdiff_t>(i) + step;
         at >= 0 && at < static_cast<ptrdiff_t>(characters.size()); at += step) {
      const char32_t code = characters[static_cast<size_t>(at)];
      if (code >= 0x80) return code;
      if (!IsBetweenSignAndWord(code)) return 0;
    }
    return 0;
  };
  for (size_t i = 0; i < characters.size(); ++i) {
    if (sizes[i] != 2) continue;
    if (!IsSignOrGreek(characters[i])) return false;
    if (!IsJapaneseOfThreeBytes(nearest(i, -1)) && !IsJapaneseOfThreeBytes(nearest(i, 1))) {
      return false;
    }
  }
  return true;
}

bool IsHalfWidthKatakana(char16_t character) { return character >= u'ｦ' && character <= u'ﾟ'; }
// The half-width katakana letters, ｱ to ﾝ and ｦ, which the marks and the small letters follow.
bool IsHalfWidthLetter(char16_t character) {
  return character == u'ｦ' || (character >= u'ｱ' && character <= u'ﾝ');
}
// Half-width katakana with its signs, ｡ to ﾟ.
bool IsHalfWidth(char16_t character) { return character >= u'｡' && character <= u'ﾟ'; }
bool IsSmall(char16_t character) { return character >= u'ｧ' && character <= u'ｯ'; }
bool IsLowercase(char16_t character) { return character >= u'a' && character <= u'z'; }

// Whether the ASCII letters just before `at` follow a digit, as a unit does.
bool IsUnitAt(TextView text, size_t at) {
  const auto is_letter = [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  };
  while (at > 0 && is_letter(text[at - 1])) --at;
  return at > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9';
}

// Whether the run of half-width katakana that begins at `at` is glued to a lowercase letter on one
// side and to a lowercase letter or a character of two bytes on the other, as where a Latin letter
// of two bytes of UTF-8 stands inside a word ("người" reads "ngﾆｰ盻拱", "Đức" "ﾄ雪ｻｩc"). A
// half-width word beside a unit or a letter is Japanese: "100mﾎｰｽ", "ﾎｼl".
bool IsGluedToLowercase(TextView text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsHalfWidth(text[end])) ++end;
  const char16_t before = at > 0 ? text[at - 1] : u'\0';
  const char16_t after = end < text.size() ? text[end] : u'\0';
  const auto is_double_byte = [](char16_t c) { return c >= 0x100 && !IsHalfWidth(c); };
  const bool lowercase_before = IsLowercase(before) && !IsUnitAt(text, at);
  return (lowercase_before && (IsLowercase(after) || is_double_byte(after))) ||
         (IsLowercase(after) && is_double_byte(before));
}

// Whether a code page 932 reading holds what Japanese text does not: a voicing mark, a small letter
// or a long vowel mark after a character that cannot take it, or half-width katakana glued to a
// lowercase letter inside a word, as two-byte UTF-8 of Latin, Cyrillic or Greek letters turns into.
bool IsUnlikeCp932Japanese(TextView text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t character = text[i];
    const char16_t before = i > 0 ? text[i - 1] : u'\0';
    if (IsHalfWidth(character) && !IsHalfWidth(before) && IsGluedToLowercase(text, i)) {
      return true;
    }
    if (character == u'ﾞ' || character == u'ﾟ') {
      if (!IsHalfWidthLetter(before)) return true;
    } else if (character == u'ｯ') {
      if (!IsHalfWidthLetter(before) && !IsSmall(before) && before != u'ﾞ' && before != u'ﾟ') {
        return true;
      }
    } else if (IsSmall(character)) {
      if (!IsHalfWidthLetter(before) && before != u'ﾞ' && before != u'ﾟ') return true;
    } else if (character == u'ｰ') {
      if (!IsHalfWidthKatakana(before) && before != u'ー') return true;
    }
  }
  return false;
}

// Whether a line that can be read both ways, in a file whose other lines say nothing, reads as
// Japanese in UTF-8 where every character of it beyond ASCII takes three bytes or more: unless that
// reading is unlike Japanese where code page 932 gives plain text.
bool IsJapaneseUtf8(std::string_view line) {
  return HasOnlyLongSequences(line) && (!IsStandardCp932Text(line) || !IsUnlikeJapanese(line));
}

// How a line that can be read both ways is read where neither a mark nor the file's other lines
// say which it is.
bool IsUtf8Rather(std::string_view line) {
  const Text cp932 = FromCp932(line);
  // Windows' own 0x80, which no Japanese set has.
  if (Contains(cp932, u"\x80")) return true;
  if (IsJapaneseUtf8(line)) return true;
  return !HasOnlyLongSequences(line) && IsUnlikeCp932Japanese(cp932);
}

}  // namespace

std::string_view WithoutMark(std::string_view line) {
  return line.starts_with(kUtf8Mark) ? line.substr(kUtf8Mark.size()) : line;
}

// Where more lines can only be UTF-8 than can only be code page 932.
bool Utf8Leaning(std::span<const std::string_view> lines) {
  int utf8 = 0;
  int cp932 = 0;
  for (const std::string_view line : lines) {
    const Reading reading = ReadingOf(WithoutMark(line));
    utf8 += reading == Reading::kUtf8Only;
    cp932 += reading == Reading::kCp932Only;
  }
  return utf8 > cp932;
}

Decoded DecodeLine(std::string_view line, bool utf8_leaning) {
  const bool marked = line.starts_with(kUtf8Mark);
  line = WithoutMark(line);
  switch (ReadingOf(line)) {
    case Reading::kAscii:
      return {FromUtf8(line), ReadIn::kAscii};
    case Reading::kUtf8Only:
      return {FromUtf8(line), ReadIn::kUtf8};
    case Reading::kCp932Only:
      return {FromCp932(line), ReadIn::kCp932};
    case Reading::kEither:
      break;
  }
  if (marked || utf8_leaning) return {FromUtf8(line), ReadIn::kUtf8};
  if (IsUtf8Rather(line)) return {FromUtf8(line), ReadIn::kUtf8};
  return {FromCp932(line), ReadIn::kCp932};
}

}  // namespace tarvelo
