// List boxes and drop-down lists.
#pragma once

#include <vector>

#include "forms/widget.h"

namespace tarvelo::forms {

inline constexpr int kNoItem = -1;

// Changing the index raises Click; changing the items raises nothing. An index that names no item
// is an error, except where it is only read.
class ItemList : public Control {
 public:
  int Count() const;
  // Empty for an index that names no item.
  Text Item(int index) const;
  std::vector<Text> Items() const;
  // The first item with exactly this text, or kNoItem.
  int Find(TextView text) const;

  // Adds at the end, or in order to a sorted list. Returns the index of the new item.
  int Add(TextView text);
  void Insert(int index, TextView text);
  void SetItem(int index, TextView text);
  // Only the texts change places.
  void ExchangeItems(int first, int second);
  void Remove(int index);
  void Clear();
  void SetItems(const std::vector<Text>& items);

  // The chosen item, or kNoItem. Where several can be selected, the one last clicked.
  int Index() const;
  void SetIndex(int index);

  // Changes whenever the items do, other than by growing at the end.
  int Revision() const { return list_.revision; }

 protected:
  struct Row {
    Text text;
    // Selected in a list with several selections, or ticked in one with ticks.
    bool marked = false;
  };

  struct ListState {
    std::vector<Row> rows;
    int index = kNoItem;
    int revision = 0;
  };

  using Control::Control;
  void Reset() override;
  Row& RowAt(int index);

  ListState list_;

 private:
  virtual bool IsSorted() const = 0;
  // The index has been set; nobody has been told yet.
  virtual void FollowIndex() {}
  void ItemsRearranged();
};

enum class ListStyle {
  kSingle,
  // Each click selects or deselects an item.
  kMultiple,
  // Shift and Ctrl extend the selection.
  kExtended,
  // Each item has a tick box, and one item is highlighted.
  kTicked
};

struct ListBoxOptions {
  ListStyle style = ListStyle::kSingle;
  bool sorted = false;
  // The list scrolls sideways as far as its widest item, or further where the scroll width says so.
  bool scrolls_to_widest = false;
  bool operator==(const ListBoxOptions&) const = default;
};

struct ListBoxState {
  ListBoxOptions options;
  std::vector<int> tab_stops;
  int scroll_width = 0;
};

class ListBox : public WithState<ListBoxState, ItemList> {
 public:
  ListBox(Form& form, TextView name) : WithState(form, Kind::kListBox, name) {}

  const ListBoxOptions& Options() const { return Read(state_.options); }
  void Configure(const ListBoxOptions& options) { Write(state_.options, options, Change::kLook); }
  bool SelectsSeveral() const;

  // The text of the item at Index.
  Text Value() const { return Item(Index()); }

  bool IsSelected(int index) const;
  // A change also makes the item the one at Index, and raises Click.
  void SetSelected(int index, bool selected);
  std::vector<int> SelectedIndexes() const;

  bool IsTicked(int index) const;
  // Raises nothing.
  void SetTicked(int index, bool ticked);

  // In dialog units, which are quarters of the font's average character.
  const std::vector<int>& TabStops() const { return Read(state_.tab_stops); }
  void SetTabStops(std::vector<int> stops);
  // The list scrolls sideways when this is more than its own width.
  int ScrollWidthPixels() const { return Read(state_.scroll_width); }
  void SetScrollWidthPixels(int width) { Write(state_.scroll_width, width, Change::kLook); }

  // The user has changed an item's tick.
  std::function<void(int index)> on_tick;
  // The text of the tip while the pointer is over an item. SetTip gives the tip its look.
  std::function<Text(int index)> item_tip;

 private:
  friend class Input;
  bool IsSorted() const override { return Options().sorted; }
  bool IsMarked(int index) const;
};

struct ComboBoxOptions {
  // The user can type a text that is not in the list.
  bool editable = false;
  bool sorted = false;
  bool operator==(const ComboBoxOptions&) const = default;
};

struct ComboBoxState {
  ComboBoxOptions options;
  Text typed;
  int dropped_width = 0;
};

// Its font decides its height, whatever the layout says.
class ComboBox : public WithState<ComboBoxState, ItemList> {
 public:
  ComboBox(Form& form, TextView name) : WithState(form, Kind::kComboBox, name) {}

  const ComboBoxOptions& Options() const { return Read(state_.options); }
  void Configure(const ComboBoxOptions& options) { Write(state_.options, options, Change::kLook); }

  Text Value() const;
  // An editable box takes any text, chooses no item and raises Change. A fixed one chooses the
  // item with that text, and fails when there is none.
  void SetValue(TextView value);

  int DroppedWidthPixels() const { return Read(state_.dropped_width); }
  void SetDroppedWidthPixels(int width) { Write(state_.dropped_width, width, Change::kLook); }
  // Opens the list.
  void DropDown();

  Handler on_change;
  // The list is about to open.
  Handler on_drop_down;

 private:
  bool IsSorted() const override { return Options().sorted; }
  void FollowIndex() override { state_.typed = Item(list_.index); }
};

}  // namespace tarvelo::forms
