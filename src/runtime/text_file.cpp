// Reading data files in the encodings that people's tools save, and replacing them without ever
// leaving half a file or losing a character. The rule is told in docs/architecture.md.
#include "runtime/text_file.h"

#include <algorithm>
#include <deque>
#include <map>

#include "runtime/cp932.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Old editors end a file with Ctrl+Z.
constexpr char16_t kEndOfFileMark = u'\x1A';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr char16_t kMark = u'\uFEFF';

enum class Encoding { kCp932, kUtf8, kUtf8WithMark, kUtf16Little, kUtf16Big };

bool IsUtf16(Encoding encoding) {
  return encoding == Encoding::kUtf16Little || encoding == Encoding::kUtf16Big;
}

// One line of a file: its bytes as they stand, without the line break, and what they say.
struct Line {
  std::string bytes;
  Text text;
};

struct Content {
  Encoding encoding = Encoding::kCp932;
  std::vector<Line> lines;
};

// The lines as bytes. Neither byte encoding uses CR or LF inside a character.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find_first_of("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    const size_t next = bytes.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    bytes.remove_prefix(next);
  }
  return lines;
}

// UTF-16, whose code units are two bytes in either order.
char16_t UnitAt(std::string_view bytes, size_t at, bool big) {
  const auto first = static_cast<uint8_t>(bytes[at]);
  const auto second = static_cast<uint8_t>(bytes[at + 1]);
  return static_cast<char16_t>(big ? first << 8 | second : second << 8 | first);
}

Text FromUtf16(std::string_view bytes, bool big) {
  Text text;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) text += UnitAt(bytes, at, big);
  return text;
}

std::string ToUtf16(TextView text, bool big) {
  std::string bytes;
  for (const char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes += big ? high : low;
    bytes += big ? low : high;
  }
  return bytes;
}

std::vector<std::string_view> SplitUtf16Lines(std::string_view bytes, bool big) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const char16_t unit = UnitAt(bytes, at, big);
    if (unit != u'\r' && unit != u'\n') continue;
    lines.push_back(bytes.substr(start, at - start));
    if (unit == u'\r' && at + 3 < bytes.size() && UnitAt(bytes, at + 2, big) == u'\n') at += 2;
    start = at + 2;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// How the bytes of a line may be read.
enum class Reading { kAscii, kUtf8Only, kCp932Only, kEither };

Reading ReadingOf(std::string_view line) {
  if (std::ranges::all_of(line, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; })) {
    return Reading::kAscii;
  }
  if (!IsWellFormedUtf8(line)) return Reading::kCp932Only;
  return IsCp932Text(line) ? Reading::kEither : Reading::kUtf8Only;
}

// Half-width katakana in code page 932 passes for UTF-8 only in pairs, which read as two-byte
// characters (Greek, Cyrillic, Arabic, ...). Japanese in UTF-8 takes three bytes a character.
bool HasOnlyLongSequences(std::string_view line) {
  return std::ranges::none_of(line, [](char byte) {
    return static_cast<uint8_t>(byte) >= 0xC2 && static_cast<uint8_t>(byte) <= 0xDF;
  });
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

std::string_view WithoutMark(std::string_view line) {
  return line.starts_with(kUtf8Mark) ? line.substr(kUtf8Mark.size()) : line;
}

// Whether the lines of a file without a byte-order mark are UTF-8 where they could be either and
// their shape says nothing: where more lines can only be UTF-8 than can only be code page 932.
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

// How a line was read: in UTF-8, in code page 932, or as plain ASCII, the same in both.
enum class ReadIn { kAscii, kUtf8, kCp932 };

struct Decoded {
  Text text;
  ReadIn read_in;
};

// A line after the first that begins with a byte-order mark (two files put together) is read as
// UTF-8 wherever it may be, and the mark is no part of it.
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
  // Japanese in UTF-8, unless that reading is unlike Japanese where code page 932 gives plain text.
  if (HasOnlyLongSequences(line) && (!IsStandardCp932Text(line) || !IsUnlikeJapanese(line))) {
    return {FromUtf8(line), ReadIn::kUtf8};
  }
  return {FromCp932(line), ReadIn::kCp932};
}

// The lines of byte-encoded text, each read as what it was most likely written in, and the
// encoding that most of them are in.
Encoding DecodeLines(std::span<const std::string_view> raw, bool marked, std::vector<Line>& lines) {
  const bool leaning = marked || Utf8Leaning(raw);
  int utf8 = 0;
  int cp932 = 0;
  for (const std::string_view bytes : raw) {
    Decoded line = DecodeLine(bytes, leaning);
    utf8 += line.read_in == ReadIn::kUtf8;
    cp932 += line.read_in == ReadIn::kCp932;
    lines.push_back({std::string{bytes}, std::move(line.text)});
  }
  if (marked) return Encoding::kUtf8WithMark;
  return utf8 > cp932 ? Encoding::kUtf8 : Encoding::kCp932;
}

std::string_view TrimEndOfFileMarks(std::string_view bytes, Encoding encoding) {
  if (IsUtf16(encoding)) {
    const bool big = encoding == Encoding::kUtf16Big;
    while (bytes.size() >= 2 && UnitAt(bytes, bytes.size() - 2, big) == kEndOfFileMark) {
      bytes.remove_suffix(2);
    }
  } else {
    while (bytes.ends_with(static_cast<char>(kEndOfFileMark))) bytes.remove_suffix(1);
  }
  return bytes;
}

Content Decode(std::string_view rest) {
  Content content;
  if (rest.starts_with(kUtf16LittleMark) || rest.starts_with(kUtf16BigMark)) {
    const bool big = rest.starts_with(kUtf16BigMark);
    content.encoding = big ? Encoding::kUtf16Big : Encoding::kUtf16Little;
    rest.remove_prefix(kUtf16BigMark.size());
    // A byte beyond the last code unit, such as the Ctrl+Z that "copy a+b" puts at the end, is
    // no part of any line.
    if (rest.size() % 2 != 0) rest.remove_suffix(1);
    rest = TrimEndOfFileMarks(rest, content.encoding);
    for (const std::string_view line : SplitUtf16Lines(rest, big)) {
      Text text = FromUtf16(line, big);
      if (text.starts_with(kMark)) text.erase(0, 1);
      content.lines.push_back({std::string{line}, std::move(text)});
    }
    return content;
  }
  const bool marked = rest.starts_with(kUtf8Mark);
  if (marked) rest.remove_prefix(kUtf8Mark.size());
  const std::vector<std::string_view> raw = SplitLines(TrimEndOfFileMarks(rest, Encoding::kCp932));
  content.encoding = DecodeLines(raw, marked, content.lines);
  return content;
}

Content ReadContent(FileSystem& files, TextView path) {
  return files.FileExists(path) ? Decode(files.ReadBytes(path)) : Content{};
}

// A line of a rewritten file: one of the old file's, or a new one.
struct Piece {
  Text text;
  const Line* old = nullptr;
};

// The reader takes a mark at the start of a line for no part of it, so a text that begins with
// U+FEFF is written with one more.
std::string Encode(TextView text, Encoding encoding) {
  const Text marked = text.starts_with(kMark) ? kMark + Text{text} : Text{text};
  switch (encoding) {
    case Encoding::kCp932:
      return ToCp932(text);
    case Encoding::kUtf8:
    case Encoding::kUtf8WithMark:
      return ToUtf8(marked);
    case Encoding::kUtf16Little:
    case Encoding::kUtf16Big:
      return ToUtf16(marked, encoding == Encoding::kUtf16Big);
  }
  return {};
}

std::string_view MarkOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8WithMark:
      return kUtf8Mark;
    case Encoding::kUtf16Little:
      return kUtf16LittleMark;
    case Encoding::kUtf16Big:
      return kUtf16BigMark;
    default:
      return {};
  }
}

// Whether the line's bytes say its text and nothing more in one encoding or the other.
bool IsLossless(const Line& line) {
  const std::string_view bytes = WithoutMark(line.bytes);
  return ToCp932(line.text) == bytes || ToUtf8(line.text) == bytes;
}

// The lines' bytes in `encoding`. An old line keeps its own bytes, unless the file changes its
// encoding: then only a damaged line does, where they read as before. In a file without a mark of
// its own, a mark that the first line begins with is dropped, or the reader would take it for the
// file's; after the file's mark, the first line's own mark is read as any other line's is.
std::vector<std::string> EncodeLines(std::span<const Piece> pieces, Encoding encoding,
                                     bool same_encoding) {
  std::vector<std::string> lines;
  for (const Piece& piece : pieces) {
    const Line* old = piece.old;
    const bool keeps_bytes =
        old != nullptr &&
        (same_encoding || (!IsLossless(*old) && DecodeLine(old->bytes, true).text == old->text));
    lines.push_back(keeps_bytes ? old->bytes : Encode(piece.text, encoding));
  }
  if (MarkOf(encoding).empty() && !lines.empty() && lines.front().starts_with(kUtf8Mark)) {
    lines.front().erase(0, kUtf8Mark.size());
  }
  return lines;
}

std::string Joined(std::span<const std::string> lines, Encoding encoding) {
  std::string bytes{MarkOf(encoding)};
  const std::string line_end = Encode(kCrLf, encoding);
  for (const std::string& line : lines) bytes += line + line_end;
  return bytes;
}

// The first of the pieces that the reader does not take back from the file's bytes, read from
// their first byte on; null when every piece reads back, and no line is left over.
const Piece* NotReadBack(std::string_view bytes, std::span<const Piece> pieces) {
  const std::vector<Line> lines = Decode(bytes).lines;
  for (size_t at = 0; at < pieces.size(); ++at) {
    if (at >= lines.size() || lines[at].text != pieces[at].text) return &pieces[at];
  }
  return lines.size() > pieces.size() && !pieces.empty() ? &pieces.back() : nullptr;
}

// Writes the pieces in the old file's encoding, unless that cannot hold them or would read back as
// something else; then in UTF-8 with a byte-order mark, which holds every character. A line that no
// file can hold, or that even so would not read back, is refused, and nothing is written.
void Rewrite(FileSystem& files, TextView path, Encoding encoding, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    if (piece.old == nullptr && HoldsLineBreak(piece.text)) {
      throw LineBreakError(piece.text).WithFile(Text{path});
    }
  }
  const bool fits =
      encoding != Encoding::kCp932 || std::ranges::all_of(pieces, [](const Piece& piece) {
        return piece.old != nullptr || HasCp932Codes(piece.text);
      });
  if (fits) {
    const std::string bytes = Joined(EncodeLines(pieces, encoding, true), encoding);
    if (NotReadBack(bytes, pieces) == nullptr) {
      ReplaceBytes(files, path, bytes);
      return;
    }
  }
  const Encoding marked = Encoding::kUtf8WithMark;
  const std::string bytes = Joined(EncodeLines(pieces, marked, encoding == marked), marked);
  if (const Piece* lost = NotReadBack(bytes, pieces)) {
    if (HoldsHalfCharacter(lost->text)) throw HalfCharacterError(lost->text).WithFile(Text{path});
    throw Error(
        kInvalidArgument,
        u"次の文字列は、ファイルに書くと同じ文字に読み戻せないため保存出来ません。\r\n\r\n「" +
            lost->text + u"」")
        .WithFile(Text{path});
  }
  ReplaceBytes(files, path, bytes);
}

// New lines that read as old ones take those, in their order.
std::vector<Piece> Matched(std::span<const Text> lines, std::span<const Line* const> old_lines) {
  std::map<Text, std::deque<const Line*>> by_text;
  for (const Line* line : old_lines) by_text[line->text].push_back(line);
  std::vector<Piece> pieces;
  for (const Text& line : lines) {
    Piece& piece = pieces.emplace_back(Piece{line});
    const auto same = by_text.find(line);
    if (same == by_text.end() || same->second.empty()) continue;
    piece.old = same->second.front();
    same->second.pop_front();
  }
  return pieces;
}

// The text with each half of a surrogate pair that stands alone put as 〓, the mark that Japanese
// printing has long used for a character it cannot set, so that a message can show where it is.
Text WithHalvesMarked(TextView text) {
  const auto is_high = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto is_low = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  Text marked;
  for (size_t at = 0; at < text.size(); ++at) {
    if (is_high(text[at]) && at + 1 < text.size() && is_low(text[at + 1])) {
      marked += text.substr(at++, 2);
    } else {
      marked += is_high(text[at]) || is_low(text[at]) ? u'〓' : text[at];
    }
  }
  return marked;
}

// The text as a message box can show it: each line break as CR LF, each half character marked.
Text Shown(TextView text) {
  return WithHalvesMarked(
      ReplaceAll(ReplaceAll(ReplaceAll(text, kCrLf, u"\n"), u"\r", u"\n"), u"\n", kCrLf));
}

}  // namespace

bool HoldsLineBreak(TextView text) { return text.find_first_of(u"\r\n") != TextView::npos; }

Error LineBreakError(TextView text) {
  return Error(kInvalidArgument,
               u"改行を含む文字列は保存出来ません。\r\n\r\n「" + Shown(text) + u"」");
}

bool HoldsHalfCharacter(TextView text) { return WithHalvesMarked(text) != text; }

Error HalfCharacterError(TextView text) {
  return Error(kInvalidArgument, u"欠けた文字（〓の所）を含む文字列は保存出来ません。\r\n\r\n「" +
                                     Shown(text) + u"」");
}

Text JoinPath(TextView folder, TextView name) { return folder + u"\\" + name; }

std::vector<Text> ReadLines(FileSystem& files, TextView path) {
  std::vector<Text> lines;
  for (Line& line : Decode(files.ReadBytes(path)).lines) lines.push_back(std::move(line.text));
  return lines;
}

void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  // The old file only lends its encoding and its lines' bytes, so one that cannot be read is
  // simply replaced.
  Content old;
  CarryOn([&] { old = ReadContent(files, path); });
  std::vector<const Line*> old_lines;
  for (const Line& line : old.lines) old_lines.push_back(&line);
  Rewrite(files, path, old.encoding, Matched(lines, old_lines));
}

void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  const Content old = ReadContent(files, path);
  std::vector<Piece> pieces;
  for (const Line& line : old.lines) pieces.push_back({line.text, &line});
  for (const Text& line : lines) pieces.push_back({line});
  Rewrite(files, path, old.encoding, pieces);
}

void RewriteLines(FileSystem& files, TextView path, std::span<const Text> lines,
                  const std::function<bool(TextView line)>& is_data, PassedOver where) {
  const Content old = ReadContent(files, path);
  std::vector<const Line*> data;
  std::vector<const Line*> passed_over;
  // How many data lines came before each line that was passed over.
  std::vector<size_t> data_before;
  for (const Line& line : old.lines) {
    if (line.text.empty()) continue;
    if (is_data(line.text)) {
      data.push_back(&line);
    } else {
      passed_over.push_back(&line);
      data_before.push_back(data.size());
    }
  }
  const std::vector<Piece> new_lines = Matched(lines, data);
  std::vector<Piece> pieces;
  auto next = new_lines.begin();
  if (where == PassedOver::kAtTheEnd) {
    pieces = new_lines;
    next = new_lines.end();
  }
  for (size_t at = 0; at < passed_over.size(); ++at) {
    if (where == PassedOver::kInTheirPlace) {
      const auto due = new_lines.begin() + std::min(data_before[at], new_lines.size());
      for (; next < due; ++next) pieces.push_back(*next);
    }
    pieces.push_back({passed_over[at]->text, passed_over[at]});
  }
  pieces.insert(pieces.end(), next, new_lines.end());
  Rewrite(files, path, old.encoding, pieces);
}

}  // namespace tarvelo
