// Reading data files, and replacing them without ever leaving half a file.
#include "runtime/text_file.h"

#include "runtime/cp932.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Old editors end a file with Ctrl+Z.
constexpr char kEndOfFileMark = '\x1A';

std::string ReadContent(FileSystem& files, TextView path) {
  std::string bytes = files.ReadBytes(path);
  if (bytes.ends_with(kEndOfFileMark)) bytes.pop_back();
  return bytes;
}

std::string Encode(std::span<const Text> lines) {
  std::string bytes;
  for (const Text& line : lines) bytes += ToCp932(line + kCrLf);
  return bytes;
}

}  // namespace

Text JoinPath(TextView folder, TextView name) { return folder + u"\\" + name; }

std::vector<Text> ReadLines(FileSystem& files, TextView path) {
  const Text text = ReplaceAll(FromCp932(ReadContent(files, path)), kCrLf, u"\n");
  std::vector<Text> lines = Split(ReplaceAll(text, u"\r", u"\n"), u"\n");
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void WriteLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  ReplaceBytes(files, path, Encode(lines));
}

void AppendLines(FileSystem& files, TextView path, std::span<const Text> lines) {
  std::string bytes = files.FileExists(path) ? ReadContent(files, path) : "";
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
  ReplaceBytes(files, path, bytes + Encode(lines));
}

void ReplaceBytes(FileSystem& files, TextView path, std::string_view bytes) {
  const Text temporary = path + u".tmp";
  ScopeExit discard{[&] { files.Remove(temporary); }};
  files.WriteBytes(temporary, bytes);
  files.Rename(temporary, path);
  discard.Dismiss();
}

}  // namespace tarvelo
