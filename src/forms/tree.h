// The tree control, whose nodes are known by their keys.
#pragma once

#include <optional>
#include <vector>

#include "forms/widget.h"

namespace tarvelo::forms {

struct TreeNode {
  Text key;
  // Empty at the top level.
  Text parent;
  Text text;
  bool expanded = false;
};

struct TreeOptions {
  // Lines and buttons join the top-level nodes too.
  bool root_lines = true;
  // The user can rename a node in place.
  bool editable = false;
  bool operator==(const TreeOptions&) const = default;
};

struct TreeState {
  TreeOptions options;
  std::vector<TreeNode> nodes;
  Text selected;
};

// Changes from code raise nothing. A key that names no node is an error.
class Tree : public WithState<TreeState> {
 public:
  Tree(Form& form, TextView name) : WithState(form, Kind::kTree, name) {}

  const TreeOptions& Options() const { return Read(state_.options); }
  void Configure(const TreeOptions& options) { Write(state_.options, options, Change::kLook); }

  // In the order in which they were added.
  const std::vector<TreeNode>& Nodes() const { return Read(state_.nodes); }
  bool Has(TextView key) const;
  const TreeNode& Node(TextView key) const;
  // The keys below a node, or those of the top level for an empty key.
  std::vector<Text> Children(TextView key) const;
  // The texts from the top level down, joined with backslashes.
  Text FullPath(TextView key) const;

  // Adds the last child of the parent, or the last node of the top level.
  void Add(TextView key, TextView text, TextView parent = {});
  // Takes its descendants along. The selection passes to a neighbour, or else to the parent.
  void Remove(TextView key);
  void Clear();
  void SetText(TextView key, TextView text);
  void SetExpanded(TextView key, bool expanded);

  // Empty when no node is selected.
  Text Selected() const { return Read(state_.selected); }
  // Also expands the nodes above it.
  void Select(TextView key);

  // The user has selected a node.
  std::function<void(const Text& key)> on_node_click;
  // The user has renamed the selected node in place; false refuses the new text.
  std::function<bool(const Text& text)> on_rename;

 private:
  TreeNode& Writable(TextView key);
  Text Successor(const TreeNode& node) const;
  bool IsWithin(TextView key, TextView ancestor) const;
};

}  // namespace tarvelo::forms
