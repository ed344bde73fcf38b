// Reading the system's controls, and finding their items on the screen.
#include "user/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "runtime/convert.h"
#include "runtime/error.h"
#include "user/windows.h"

namespace tarvelo::workbench {
namespace {

// Reads the items, texts and states of controls through window messages, and works out where to
// click them. A table gives each window class that holds items its own functions to read, choose
// and reveal them; KindOf finds the row, and the public functions work through it. A drop-down has
// no row and is exchanged for its list window by ItemWindow. Items go by their index from 0, in a
// tree counted depth first, so an index is good only until the items change.
constexpr int kLongestItem = 1024;

// Pointers are passed as they are. Windows does not carry them across processes for the messages
// of tabs and trees, so such a control must belong to this process.
int Ask(HWND control, UINT message, WPARAM wparam = 0, const void* data = nullptr) {
  return static_cast<int>(SendMessageW(control, message, wparam, reinterpret_cast<LPARAM>(data)));
}

COMBOBOXINFO PartsOf(HWND combo) {
  // GetComboBoxInfo refuses a structure whose size is not filled in.
  COMBOBOXINFO parts{.cbSize = sizeof parts};
  GetComboBoxInfo(combo, &parts);
  return parts;
}

// A node comes before its children, and they before its next sibling: A with children B and C,
// followed by D, gives A, B, C, D, so D has index 3. This order defines the index of a node
// throughout.
void CollectNodes(HWND tree, HTREEITEM first, std::vector<HTREEITEM>& nodes) {
  for (HTREEITEM node = first; node != nullptr; node = TreeView_GetNextSibling(tree, node)) {
    nodes.push_back(node);
    CollectNodes(tree, TreeView_GetChild(tree, node), nodes);
  }
}

std::vector<HTREEITEM> NodesOf(HWND tree) {
  std::vector<HTREEITEM> nodes;
  CollectNodes(tree, TreeView_GetRoot(tree), nodes);
  return nodes;
}

// One kind of control that holds items.
struct ItemControl {
  TextView window_class;
  UINT count_message;
  Text (*text)(HWND, int index);
  int (*chosen)(HWND);
  // Brings the item into view and gives its place in the control.
  RECT (*reveal)(HWND, int index);
};

Text ListText(HWND list, int index) {
  // The length leaves out the closing zero, which LB_GETTEXT writes as well; it falls on the
  // string's own terminator.
  Text text(Ask(list, LB_GETTEXTLEN, index), u'\0');
  Ask(list, LB_GETTEXT, index, text.data());
  return text;
}

RECT RevealListItem(HWND list, int index) {
  // The left end, where a ticked list has its box.
  constexpr int kTickWidth = 16;
  RECT place{};
  // Scrolling comes before the question, because the rectangle is measured from the visible part
  // of the list.
  Ask(list, LB_SETTOPINDEX, index);
  Ask(list, LB_GETITEMRECT, index, &place);
  // Only this strip is returned, so a click on its centre hits the tick box: from a left edge of 0
  // it runs to 16, and the click lands at 8.
  place.right = place.left + kTickWidth;
  return place;
}

Text TabText(HWND tabs, int index) {
  // The control is told the size of the buffer, so longer text is cut short. The zeros make the
  // text empty if nothing is written.
  char16_t text[kLongestItem] = {};
  const TCITEMW item{
      .mask = TCIF_TEXT, .pszText = reinterpret_cast<wchar_t*>(text), .cchTextMax = kLongestItem};
  Ask(tabs, TCM_GETITEMW, index, &item);
  return text;
}

RECT RevealTab(HWND tabs, int index) {
  RECT place{};
  Ask(tabs, TCM_GETITEMRECT, index, &place);
  return place;
}

Text NodeText(HWND tree, int index) {
  char16_t text[kLongestItem] = {};
  // Walks the whole tree again for each text. The index must come from the same, unchanged tree.
  const TVITEMW item{.mask = TVIF_TEXT,
                     .hItem = NodesOf(tree)[index],
                     .pszText = reinterpret_cast<wchar_t*>(text),
                     .cchTextMax = kLongestItem};
  Ask(tree, TVM_GETITEMW, 0, &item);
  return text;
}

int ChosenNode(HWND tree) {
  const std::vector<HTREEITEM> nodes = NodesOf(tree);
  const auto chosen = std::find(nodes.begin(), nodes.end(), TreeView_GetSelection(tree));
  // No selection gives -1, as LB_GETCURSEL and TCM_GETCURSEL do, so ShownText can treat all kinds
  // alike.
  return chosen == nodes.end() ? -1 : static_cast<int>(chosen - nodes.begin());
}

RECT RevealNode(HWND tree, int index) {
  // The message takes the node in the very memory in which it answers.
  union {
    HTREEITEM node;
    RECT place;
  } query{.node = NodesOf(tree)[index]};
  // Must come first: it opens the parents and scrolls, and a node inside a closed parent has no
  // rectangle to give.
  Ask(tree, TVM_ENSUREVISIBLE, 0, query.node);
  // TRUE asks for the rectangle of the text alone, which keeps the click off the button that opens
  // and closes the node.
  Ask(tree, TVM_GETITEMRECT, TRUE, &query);
  RECT visible{};
  GetClientRect(tree, &visible);
  // A label may be wider than the tree. One from 20 to 500 in a tree 200 wide is cut to 20 to 200,
  // so its centre is 110 and not 260, which would lie outside.
  IntersectRect(&visible, &visible, &query.place);
  return visible;
}

int ChosenListItem(HWND list) { return Ask(list, LB_GETCURSEL); }
int ChosenTab(HWND tabs) { return Ask(tabs, TCM_GETCURSEL); }

// ComboLBox is the class of a drop-down's list window, which answers the same messages as a
// ListBox.
constexpr ItemControl kItemControls[] = {
    {u"ListBox", LB_GETCOUNT, ListText, ChosenListItem, RevealListItem},
    {u"ComboLBox", LB_GETCOUNT, ListText, ChosenListItem, RevealListItem},
    {u"SysTabControl32", TCM_GETITEMCOUNT, TabText, ChosenTab, RevealTab},
    {u"SysTreeView32", TVM_GETCOUNT, NodeText, ChosenNode, RevealNode}};

// ComboBox stands here because its index comes from the control itself, while its items are in
// another window.
constexpr std::pair<TextView, UINT> kPositionMessages[] = {{u"ComboBox", CB_GETCURSEL},
                                                           {u"msctls_updown32", UDM_GETPOS32},
                                                           {u"msctls_trackbar32", TBM_GETPOS},
                                                           {u"msctls_progress32", PBM_GETPOS}};

const ItemControl* KindOf(HWND control) {
  for (const ItemControl& kind : kItemControls) {
    if (HasClass(control, kind.window_class)) return &kind;
  }
  return nullptr;
}

// A drop-down keeps its items in a list window of its own.
HWND ItemWindow(HWND control) {
  return HasClass(control, u"ComboBox") ? PartsOf(control).hwndList : control;
}

int IndexOf(const std::vector<Text>& items, const Variant& wanted) {
  for (int index = 0; index < std::ssize(items); ++index) {
    // Text is matched against captions and anything else is an index: "2" looks for an item called
    // 2, while the number 2 means the third item.
    if (wanted.IsText() ? CaptionMatches(items[index], ToText(wanted)) : index == ToInt32(wanted)) {
      return index;
    }
  }
  throw Error(kInvalidArgument,
              u"There is no item \"" + ToText(wanted) + u"\" among: " + Join(items, u" | "));
}

}  // namespace

std::vector<Text> ItemsOf(HWND control) {
  HWND holder = ItemWindow(control);
  const ItemControl* kind = KindOf(holder);
  if (kind == nullptr) throw Error(kInvalidArgument, u"This kind of control has no items");
  // Makes that many empty texts to be filled below. For a tree the count includes nodes in closed
  // branches, and so does NodesOf.
  std::vector<Text> items(Ask(holder, kind->count_message));
  for (int index = 0; index < std::ssize(items); ++index) items[index] = kind->text(holder, index);
  return items;
}

Text ShownText(HWND control) {
  const ItemControl* kind = KindOf(control);
  if (kind == nullptr) return CaptionOf(control);
  const int chosen = kind->chosen(control);
  // The count is checked too, because a list with multiple selection can answer index 0 when
  // nothing is selected.
  return chosen < 0 || Ask(control, kind->count_message) == 0 ? Text()
                                                              : kind->text(control, chosen);
}

Variant ValueOf(HWND control) {
  if (const ItemControl* kind = KindOf(control)) return kind->chosen(control);
  for (const auto& [window_class, message] : kPositionMessages) {
    if (HasClass(control, window_class)) return Ask(control, message);
  }
  // Whatever is left is asked as a button. The third state of a check box is not BST_CHECKED and
  // so gives False.
  return Ask(control, BM_GETCHECK) == BST_CHECKED;
}

bool IsMarked(HWND list, const Variant& item) {
  const int index = IndexOf(ItemsOf(list), item);
  const bool has_ticks = (GetWindowLongW(list, GWL_STYLE) & LBS_OWNERDRAWFIXED) != 0;
  // A list drawn by its owner is taken to keep its ticks in the item data. Comparing with 0 also
  // turns the error value -1 into False.
  return Ask(list, has_ticks ? LB_GETITEMDATA : LB_GETSEL, index) > 0;
}

// Takes the point halfway from the centre to the edge: between a top of 100 and a bottom of 120,
// up gives 105 and down 115. In a horizontal up-down, up is the right arrow.
POINT ArrowOf(HWND up_down, bool up) {
  const RECT bounds = ScreenBounds(up_down);
  const POINT centre = CentreOf(bounds);
  if ((GetWindowLongW(up_down, GWL_STYLE) & UDS_HORZ) != 0) {
    return {(centre.x + (up ? bounds.right : bounds.left)) / 2, centre.y};
  }
  return {centre.x, (centre.y + (up ? bounds.top : bounds.bottom)) / 2};
}

void ClickItem(User& user, HWND control, const Variant& item, Click click, int held) {
  HWND holder = ItemWindow(control);
  // The list of a drop-down is hidden until its button is clicked, and a hidden list cannot take a
  // click.
  if (holder != control)
    user.ClickAt(control, ToScreen(control, CentreOf(PartsOf(control).rcButton)));
  const int index = IndexOf(ItemsOf(control), item);
  // KindOf cannot give null here, since ItemsOf has already failed for a control without items.
  const RECT place = KindOf(holder)->reveal(holder, index);
  user.ClickAt(holder, ToScreen(holder, CentreOf(place)), click, held);
}

}  // namespace tarvelo::workbench
