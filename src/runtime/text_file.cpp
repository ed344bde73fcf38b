// Reading data files in the encodings that people's tools save, and replacing them without ever
// leaving half a file or losing a character.
#include "runtime/text_file.h"

#include <algorithm>
#include <deque>
#include <map>

#include "runtime/cp932.h"
#include "runtime/error.h"
#include "runtime/line_encoding.h"

namespace tarvelo {
namespace {

// Old editors end a file with Ctrl+Z.
constexpr char16_t kEndOfFileMark = u'\x1A';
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
