// Reading data files, and replacing them without ever leaving half a file.
#include "runtime/text_file.h"

#include <deque>
#include <map>

#include "runtime/cp932.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Old editors end a file with Ctrl+Z.
constexpr char kEndOfFileMark = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ReadContent(FileSystem& files, TextView path) {
  std::string bytes = files.ReadBytes(path);
  if (bytes.ends_with(kEndOfFileMark)) bytes.pop_back();
  return bytes;
}

// The lines as bytes. Neither encoding uses CR or LF inside a character.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find_first_of("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    const size_t next = bytes.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    bytes.remove_prefix(next);
    if (bytes.empty()) break;
  }
  return lines;
}

// A file's content, split into lines and decoded.
struct Content {
  explicit Content(std::string_view bytes) : utf8(IsUtf8Text(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    raw = SplitLines(bytes);
    for (const std::string_view line : raw)
      texts.push_back(utf8 ? FromUtf8(line) : FromCp932(line));
  }

  // What a rewrite writes for line `at`: its own bytes, unless they are not code page 932.
  std::string Kept(size_t at) const { return utf8 ? ToCp932(texts[at]) : std::string{raw[at]}; }

  bool utf8;
  std::vector<std::string_view> raw;
  std::vector<Text> texts;
};

std::string Encode(TextView line) { return ToCp932(line + kCrLf); }

std::string Encode(std::span<const Text> lines) {
  std::string bytes;
  for (const Text& line : lines) bytes += Encode(line);
  return bytes;
}

size_t SequenceLength(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(at);
  // The first follower's range excludes overlong forms, surrogates and codes above U+10FFFF.
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = at + 2; i < at + length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

Text JoinPath(TextView folder, TextView name) { return folder + u"\\" + name; }

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return true;
  bool beyond_ascii = false;
  for (size_t at = 0; at < bytes.size();) {
    if (static_cast<uint8_t>(bytes[at]) < 0x80) {
      ++at;
      continue;
    }
    const size_t length = SequenceLength(bytes, at);
    if (length == 0) return false;
    beyond_ascii = true;
    at += length;
  }
  return beyond_ascii;
}

std::vector<Text> ReadLines(FileSystem& files, TextView path) {
  return Content{ReadContent(files, path)}.texts;
}

void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  ReplaceBytes(files, path, Encode(lines));
}

void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  std::string bytes = files.FileExists(path) ? ReadContent(files, path) : "";
  if (IsUtf8Text(bytes)) bytes = Encode(Content{bytes}.texts);
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
  ReplaceBytes(files, path, bytes + Encode(lines));
}

void RewriteLines(FileSystem& files, TextView path, std::span<const Text> lines,
                  const std::function<bool(TextView line)>& is_data, PassedOver where) {
  if (!files.FileExists(path)) {
    WriteLines(files, path, lines);
    return;
  }
  const std::string old_bytes = ReadContent(files, path);
  const Content old{old_bytes};
  std::string bytes;
  size_t written = 0;
  const auto write_up_to = [&](size_t count) {
    for (; written < std::min(count, lines.size()); ++written) bytes += Encode(lines[written]);
  };
  std::string kept;
  size_t data_lines = 0;
  for (size_t at = 0; at < old.texts.size(); ++at) {
    if (old.texts[at].empty()) continue;
    if (is_data(old.texts[at])) {
      ++data_lines;
      continue;
    }
    if (where == PassedOver::kInTheirPlace) write_up_to(data_lines);
    (where == PassedOver::kInTheirPlace ? bytes : kept) += old.Kept(at) + "\r\n";
  }
  write_up_to(lines.size());
  ReplaceBytes(files, path, bytes + kept);
}

void RewriteKeepingBytes(FileSystem& files, TextView path, std::span<const Text> lines) {
  if (!files.FileExists(path)) {
    WriteLines(files, path, lines);
    return;
  }
  const std::string old_bytes = ReadContent(files, path);
  const Content old{old_bytes};
  // Lines that read alike are taken in their order.
  std::map<Text, std::deque<size_t>> old_lines;
  for (size_t at = 0; at < old.texts.size(); ++at) old_lines[old.texts[at]].push_back(at);
  std::string bytes;
  for (const Text& line : lines) {
    const auto same = old_lines.find(line);
    if (same == old_lines.end() || same->second.empty()) {
      bytes += Encode(line);
      continue;
    }
    bytes += old.Kept(same->second.front()) + "\r\n";
    same->second.pop_front();
  }
  ReplaceBytes(files, path, bytes);
}

}  // namespace tarvelo
