// Reading and rewriting key:value files.
#include "attributes/key_file.h"

#include <vector>

#include "runtime/text_file.h"

namespace tarvelo {
namespace {

constexpr TextView kSeparator = u":";

// A line without a colon is both its own key and its own value.
TextView KeyOf(TextView line) { return line.substr(0, line.find(kSeparator)); }

TextView ValueOf(TextView line) {
  const size_t colon = line.find(kSeparator);
  return colon == TextView::npos ? line : line.substr(colon + 1);
}

std::vector<Text> LinesIfAny(FileSystem& files, TextView path) {
  return files.FileExists(path) ? ReadLines(files, path) : std::vector<Text>{};
}

// Leaves one line for the key, as KeyFile_Write does to a file.
std::vector<Text> WithKey(std::vector<Text> lines, TextView key, TextView value) {
  std::vector<Text> before;
  std::vector<Text> after;
  std::vector<Text>* others = &before;
  for (Text& line : lines) {
    if (KeyOf(line) == key) {
      others = &after;
    } else if (!line.empty() || !others->empty()) {
      others->push_back(std::move(line));
    }
  }
  before.push_back(key + kSeparator + value);
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

}  // namespace

Text KeyFile_Read(FileSystem& files, TextView path, TextView key, TextView fallback) {
  for (const Text& line : LinesIfAny(files, path)) {
    if (KeyOf(line) == key) return Text{ValueOf(line)};
  }
  return Text{fallback};
}

void KeyFile_Write(FileSystem& files, TextView path, TextView key, TextView value) {
  const KeyValue entry{Text{key}, Text{value}};
  KeyFile_Write(files, path, std::span{&entry, 1});
}

void KeyFile_Write(FileSystem& files, TextView path, std::span<const KeyValue> entries) {
  std::vector<Text> lines = LinesIfAny(files, path);
  for (const KeyValue& entry : entries) lines = WithKey(std::move(lines), entry.key, entry.value);
  WriteLines(files, path, lines);
}

}  // namespace tarvelo
