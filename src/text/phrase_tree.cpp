// The picker's phrases as a tree of named nodes, and the lines of the file that hold them.
#include "text/phrase_tree.h"

#include <algorithm>
#include <utility>

namespace tarvelo {
namespace {

// Turns lines written by hand into entries, builds a tree from them, and turns the tree back into
// lines. Parsing first brings both widths of the separators to "\" and "|", and the rest of the
// code looks only for those. Nodes sit in one map ordered by number and point to their parent, so
// a full path is put together by climbing. A node's phrases stay one string in which a bar closes
// each phrase, and joining, splitting and writing lists all rely on that bar.
constexpr TextView kSeparator = u"\\";
constexpr TextView kBar = u"|";

// The last separator divides path from list: "a￥b\x｜y" becomes the path "a\b\" and the list
// "x|y|". A line that ends in its separator, such as "a\", gets the list "|", which holds no
// phrase.
PhraseEntry ParsePhraseFileLine(TextView written) {
  const Text line = ReplaceAll(ReplaceAll(written, u"￥", kSeparator), u"｜", kBar);
  const size_t last_separator = line.rfind(kSeparator);
  // Without a separator the whole line is the name of a node: "a" gives the path "a\".
  if (last_separator == Text::npos) return {line + kSeparator, u""};
  PhraseEntry entry{line.substr(0, last_separator + 1), line.substr(last_separator + 1)};
  if (!line.ends_with(kBar)) entry.list += kBar;
  return entry;
}

}  // namespace

std::vector<Text> LtData(TextView list) {
  std::vector<Text> phrases;
  size_t start = 0;
  // A bar in the very first place ends nothing.
  for (size_t bar = list.find(kBar, 1); bar != TextView::npos; bar = list.find(kBar, start)) {
    // Doubled bars make no empty phrase, and text after the last bar is dropped: "a||b|c" gives
    // "a" and "b".
    if (bar > start) phrases.emplace_back(list.substr(start, bar - start));
    start = bar + 1;
  }
  return phrases;
}

PhraseList ToPhraseList(std::span<const Text> phrases) { return Join(phrases, kBar) + kBar; }

bool HasRefusedCharacter(TextView text) {
  return text.find_first_of(u"￥\\#|｜") != TextView::npos;
}

std::optional<PhraseEntry> ParsePhraseLine(TextView line) {
  // Only a "#" in the very first place makes a comment; a line with a space before it is data.
  if (line.empty() || line.starts_with(u'#')) return std::nullopt;
  return ParsePhraseFileLine(line);
}

std::vector<PhraseEntry> ParsePhraseLines(std::span<const Text> lines) {
  std::vector<PhraseEntry> entries;
  for (const Text& line : lines) {
    if (auto entry = ParsePhraseLine(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

PhraseTree::PhraseTree(std::span<const PhraseEntry> entries) {
  std::map<std::pair<Number, Text>, Number> by_parent_and_name;
  for (const PhraseEntry& entry : entries) {
    std::vector<Text> names = Split(entry.path, kSeparator);
    // The path ends in a separator, so the split leaves an empty piece after the last name.
    names.pop_back();
    Number node = kTopLevel;
    for (const Text& name : names) {
      // NextNumber is what Add will hand out next, so the map already holds the right number when
      // Add runs. For a known name the number is not used up.
      const auto [known, is_new] = by_parent_and_name.try_emplace({node, name}, NextNumber());
      if (is_new) Add(node, name);
      node = known->second;
    }
    PhraseList& list = At(node).list;
    // A lone bar must go before more is added: "|" and "x|" would make "|x|", which LtData reads
    // as the phrase "|x".
    if (list == kBar) list.clear();
    list += entry.list;
  }
}

bool PhraseTree::HasChildren(Number number) const {
  return std::any_of(nodes_.begin(), nodes_.end(),
                     [number](const auto& other) { return other.second.parent == number; });
}

bool PhraseTree::IsFirst(Number number) const {
  return !nodes_.empty() && nodes_.begin()->first == number;
}

std::optional<PhraseTree::Number> PhraseTree::ExistNode(TextView full_path) const {
  // The path compared has no closing "\", unlike PhraseEntry::path.
  for (const auto& [number, node] : nodes_) {
    if (FullPath(node) == full_path) return number;
  }
  return std::nullopt;
}

PhraseTree::Number PhraseTree::Add(Number parent, Text name) {
  nodes_.emplace(++NodeKeyCount, Node{parent, std::move(name), u""});
  return NodeKeyCount;
}

std::vector<Text> PhraseTree::Lines() const {
  std::vector<Text> lines;
  lines.reserve(nodes_.size());
  for (const auto& [number, node] : nodes_) {
    // A node without phrases still gets its line, such as "a\b\", and so is there again after the
    // next reading.
    lines.push_back(FullPath(node) + kSeparator + node.list);
  }
  return lines;
}

Text PhraseTree::FullPath(const Node& node) const {
  Text path = node.name;
  // Each turn puts one more name in front: "c", "b\c", "a\b\c". A parent that is no longer in the
  // map makes at() throw.
  for (Number above = node.parent; above != kTopLevel; above = nodes_.at(above).parent) {
    path.insert(0, nodes_.at(above).name + kSeparator);
  }
  return path;
}

}  // namespace tarvelo
