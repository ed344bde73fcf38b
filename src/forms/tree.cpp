// The nodes of a tree control and the selection among them.
#include "forms/tree.h"

#include <algorithm>
#include <set>

#include "runtime/error.h"

namespace tarvelo::forms {

bool Tree::Has(TextView key) const {
  return std::ranges::find(Nodes(), key, &TreeNode::key) != Nodes().end();
}

// The reference points into the list of nodes, so it must not be kept across Add, Remove or Clear.
const TreeNode& Tree::Node(TextView key) const {
  const auto found = std::ranges::find(Nodes(), key, &TreeNode::key);
  if (found == Nodes().end()) throw Error(kSubscriptOutOfRange);
  return *found;
}

std::vector<Text> Tree::Children(TextView key) const {
  std::vector<Text> children;
  for (const TreeNode& node : Nodes()) {
    if (node.parent == key) children.push_back(node.key);
  }
  return children;
}

Text Tree::FullPath(TextView key) const {
  const TreeNode& node = Node(key);
  // Climbs to the root and joins the texts, not the keys, on the way back: node C under B under A
  // gives A\B\C.
  return node.parent.empty() ? node.text : FullPath(node.parent) + u"\\" + node.text;
}

void Tree::Add(TextView key, TextView text, TextView parent) {
  // An empty key stands for no parent and no selection, so no node may have it. Requiring the
  // parent to exist already is what puts parents before their children, as Remove needs.
  if (key.empty() || Has(key) || !(parent.empty() || Has(parent))) throw Error(kInvalidArgument);
  state_.nodes.push_back({Text{key}, Text{parent}, Text{text}});
  Changed(Change::kItems);
}

void Tree::Remove(TextView key) {
  const TreeNode removed = Node(key);
  // Must come before the nodes are erased, because Successor looks for the node among its
  // siblings. It also covers a selection deeper inside the removed branch.
  if (IsWithin(state_.selected, key)) state_.selected = Successor(removed);
  // A parent always comes before its children.
  std::set<Text> doomed{removed.key};
  // One pass is enough thanks to that order: with a, b under a and c under b, removing a dooms b,
  // and then c.
  for (const TreeNode& node : state_.nodes) {
    if (doomed.contains(node.parent)) doomed.insert(node.key);
  }
  std::erase_if(state_.nodes, [&](const TreeNode& node) { return doomed.contains(node.key); });
  Changed(Change::kItems);
  Changed(Change::kValue);
}

void Tree::Clear() {
  Touch();
  state_.nodes.clear();
  state_.selected.clear();
  Changed(Change::kItems);
}

void Tree::SetText(TextView key, TextView text) {
  Write(Writable(key).text, Text{text}, Change::kItems);
}

void Tree::SetExpanded(TextView key, bool expanded) {
  // A selected node must not disappear inside a closed one, so the selection moves up to the node
  // being collapsed.
  if (!expanded && IsWithin(Selected(), key)) Write(state_.selected, Text{key}, Change::kValue);
  Write(Writable(key).expanded, expanded, Change::kItems);
}

void Tree::Select(TextView key) {
  // Opens every node above, so the selected one can be seen. An unknown key throws here, before
  // anything is changed.
  for (Text above = Node(key).parent; !above.empty(); above = Node(above).parent) {
    SetExpanded(above, true);
  }
  Write(state_.selected, Text{key}, Change::kValue);
}

TreeNode& Tree::Writable(TextView key) {
  const TreeNode& node = Node(key);
  // Turns the read-only reference into a position in state_.nodes, which works only while Nodes()
  // returns that same vector.
  return state_.nodes[&node - state_.nodes.data()];
}

Text Tree::Successor(const TreeNode& node) const {
  const std::vector<Text> siblings = Children(node.parent);
  const auto place = std::ranges::find(siblings, node.key);
  // The next sibling comes first, then the previous one, then the parent. For the last node at the
  // top level this is empty, which means no selection.
  if (place + 1 != siblings.end()) return *(place + 1);
  return place != siblings.begin() ? *(place - 1) : node.parent;
}

bool Tree::IsWithin(TextView key, TextView ancestor) const {
  // A node counts as within itself. The climb ends at the empty parent of a top-level node, so an
  // empty selection is within nothing.
  return !key.empty() && (key == ancestor || IsWithin(Node(key).parent, ancestor));
}

}  // namespace tarvelo::forms
