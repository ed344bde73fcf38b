// The peer of a tree.
#include "win32/display/peer.h"

#include <windowsx.h>

#include <map>
#include <set>
#include <utility>

#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Input;

class TreePeer : public PeerOf<forms::Tree> {
 public:
  using PeerOf::PeerOf;

 private:
  struct Item {
    HTREEITEM handle = nullptr;
    Text text;
    bool expanded = false;
  };

  std::optional<int> UsualBackground() const override { return COLOR_WINDOW; }

  WindowKind Describe() const override {
    return {WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
            WS_EX_CLIENTEDGE};
  }

  void MirrorLook() override {
    LONG style = GetWindowLongW(window_, GWL_STYLE) & ~(TVS_LINESATROOT | TVS_EDITLABELS);
    if (model_.Options().root_lines) style |= TVS_LINESATROOT;
    if (model_.Options().editable) style |= TVS_EDITLABELS;
    SetWindowLongW(window_, GWL_STYLE, style);
    Send(window_, TVM_SETBKCOLOR, 0, ToColorRef(model_.BackColor(), COLOR_WINDOW));
    Send(window_, TVM_SETTEXTCOLOR, 0, ToColorRef(model_.ForeColor(), COLOR_WINDOWTEXT));
  }

  void MirrorItems() override {
    if (items_.size() > model_.Nodes().size()) RemoveStaleItems();
    for (const forms::TreeNode& node : model_.Nodes()) MirrorNode(node);
    // A node expands only once it has children.
    for (const forms::TreeNode& node : model_.Nodes()) {
      Item& item = items_[node.key];
      if (item.expanded == node.expanded) continue;
      Send(window_, TVM_EXPAND, node.expanded ? TVE_EXPAND : TVE_COLLAPSE, item.handle);
      item.expanded = Send(window_, TVM_GETITEMSTATE, item.handle, TVIS_EXPANDED) & TVIS_EXPANDED;
    }
  }

  void RemoveStaleItems() {
    std::set<TextView> keys;
    for (const forms::TreeNode& node : model_.Nodes()) keys.insert(node.key);
    // Deleting an item deletes those below it, whose handles must not be used again.
    std::set<HTREEITEM> stale;
    for (const auto& [key, item] : items_) {
      if (!keys.contains(key)) stale.insert(item.handle);
    }
    std::vector<HTREEITEM> tops;
    for (const HTREEITEM handle : stale) {
      if (!stale.contains(Relative(TVGN_PARENT, handle))) tops.push_back(handle);
    }
    for (const HTREEITEM handle : tops) Send(window_, TVM_DELETEITEM, 0, handle);
    std::erase_if(items_, [&](const auto& entry) { return stale.contains(entry.second.handle); });
  }

  void MirrorNode(const forms::TreeNode& node) {
    Item& item = items_[node.key];
    if (item.handle != nullptr && item.text == node.text) return;
    item.text = node.text;
    const TVITEMW label{.mask = TVIF_TEXT, .hItem = item.handle, .pszText = WideBuffer(item.text)};
    if (item.handle != nullptr) {
      Send(window_, TVM_SETITEMW, 0, &label);
      return;
    }
    TVINSERTSTRUCTW insertion{node.parent.empty() ? TVI_ROOT : items_[node.parent].handle,
                              TVI_LAST};
    insertion.item = label;
    item.handle = reinterpret_cast<HTREEITEM>(Send(window_, TVM_INSERTITEMW, 0, &insertion));
    InvalidateRect(window_, nullptr, TRUE);
  }

  void MirrorValue() override {
    const auto found = items_.find(model_.Selected());
    const HTREEITEM handle = found == items_.end() ? nullptr : found->second.handle;
    if (handle != Relative(TVGN_CARET)) Send(window_, TVM_SELECTITEM, TVGN_CARET, handle);
  }

  LRESULT OnNotify(NMHDR& header) override {
    if (header.code == TVN_SELCHANGEDW) {
      const Text key = KeyOf(reinterpret_cast<NMTREEVIEWW&>(header).itemNew.hItem);
      if (!key.empty()) Input::ChooseNode(model_, key);
      Settle();
      RaiseClickOnceSelected();
    } else if (header.code == NM_CLICK) {
      clicked_ = std::exchange(pressed_, nullptr);
      RaiseClickOnceSelected();
    } else if (header.code == TVN_ITEMEXPANDEDW) {
      const auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
      const Text key = KeyOf(change.itemNew.hItem);
      items_[key].expanded = (change.action & TVE_EXPAND) != 0;
      Input::Expand(model_, key, items_[key].expanded);
    } else if (header.code == TVN_ENDLABELEDITW) {
      // The control never takes the text itself; it gets it from the form, if that accepts it.
      const TVITEMW& item = reinterpret_cast<NMTVDISPINFOW&>(header).item;
      if (item.pszText != nullptr) Input::Rename(model_, KeyOf(item.hItem), FromWide(item.pszText));
    }
    return 0;
  }

  // Losing the focus would do it too, but at a moment when the form does not listen.
  void FinishEntry() override { Send(window_, TVM_ENDEDITLABELNOW, FALSE); }

  // The control tells of a click before it has moved the selection there.
  void RaiseClickOnceSelected() {
    if (clicked_ == nullptr || clicked_ != Relative(TVGN_CARET)) return;
    clicked_ = nullptr;
    Input::Click(model_);
  }

  std::optional<LRESULT> Intercept(const Message& message) override {
    if (message.id == WM_LBUTTONDOWN) pressed_ = ItemUnder(message);
    if (message.id != WM_RBUTTONDOWN) return std::nullopt;
    // Left to itself the control would swallow the release of the right button.
    if (const HTREEITEM item = ItemUnder(message)) Send(window_, TVM_SELECTITEM, TVGN_CARET, item);
    return 0;
  }

  HTREEITEM ItemUnder(const Message& mouse) const {
    TVHITTESTINFO hit{{GET_X_LPARAM(mouse.lparam), GET_Y_LPARAM(mouse.lparam)}};
    Send(window_, TVM_HITTEST, 0, &hit);
    return (hit.flags & TVHT_ONITEM) != 0 ? hit.hItem : nullptr;
  }

  HTREEITEM Relative(UINT relation, HTREEITEM of = nullptr) const {
    return reinterpret_cast<HTREEITEM>(Send(window_, TVM_GETNEXTITEM, relation, of));
  }

  Text KeyOf(HTREEITEM handle) const {
    for (const auto& [key, item] : items_) {
      if (item.handle == handle) return key;
    }
    return {};
  }

  std::map<Text, Item> items_;
  HTREEITEM pressed_ = nullptr;
  HTREEITEM clicked_ = nullptr;
};

}  // namespace

std::unique_ptr<Peer> MakeTreePeer(forms::Tree& tree, Site& site) {
  return std::make_unique<TreePeer>(tree, site);
}

}  // namespace tarvelo::win32
