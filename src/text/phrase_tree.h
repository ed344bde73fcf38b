// The picker's phrases as a tree of named nodes, and the lines of the file that hold them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

// The phrases of one node, each followed by "|". Both "" and a lone "|" hold none.
using PhraseList = Text;

// The phrases of a list, in order.
std::vector<Text> LtData(TextView list);
PhraseList ToPhraseList(std::span<const Text> phrases);

// Whether a name or phrase holds one of the file's separators or its comment mark.
bool HasRefusedCharacter(TextView text);

// One data line of the file.
struct PhraseEntry {
  // Node names from the top level down, each closed by "\".
  Text path;
  PhraseList list;
  bool operator==(const PhraseEntry&) const = default;
};

// Skips empty lines and comments.
std::vector<PhraseEntry> ParsePhraseLines(std::span<const Text> lines);
// Nothing for an empty line or a comment.
std::optional<PhraseEntry> ParsePhraseLine(TextView line);

class PhraseTree {
 public:
  // Nodes are numbered from 1 in the order of their making, and no number is used twice.
  using Number = int32_t;
  static constexpr Number kTopLevel = 0;

  struct Node {
    Number parent = kTopLevel;
    Text name;
    PhraseList list;
  };

  PhraseTree() = default;
  // Entries with the same path make one node.
  explicit PhraseTree(std::span<const PhraseEntry> entries);

  const std::map<Number, Node>& Nodes() const { return nodes_; }
  Node& At(Number number) { return nodes_.at(number); }
  Number NextNumber() const { return NodeKeyCount + 1; }
  bool HasChildren(Number number) const;
  bool IsFirst(Number number) const;
  // The oldest node with this full path.
  std::optional<Number> ExistNode(TextView full_path) const;

  Number Add(Number parent, Text name);
  // For a node without children.
  void Remove(Number number) { nodes_.erase(number); }

  // One data line for each node, oldest first.
  std::vector<Text> Lines() const;
  // The node's names from the top level down, joined by "\".
  Text FullPath(Number number) const { return FullPath(nodes_.at(number)); }

 private:
  Text FullPath(const Node& node) const;

  std::map<Number, Node> nodes_;
  Number NodeKeyCount = 0;
};

}  // namespace tarvelo
