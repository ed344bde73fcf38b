// The items of list boxes and drop-down lists, and the choice among them.
#include "forms/lists.h"

#include <algorithm>

#include "forms/form.h"
#include "runtime/cp932.h"
#include "runtime/error.h"

namespace tarvelo::forms {
namespace {

// The code page has kana in syllabary order and common kanji by reading, as Japanese lists do.
std::string SortKey(TextView text) { return ToCp932(ToLower(ToNarrow(text))); }

}  // namespace

int ItemList::Count() const { return static_cast<int>(Read(list_.rows).size()); }

Text ItemList::Item(int index) const {
  return index >= 0 && index < Count() ? list_.rows[index].text : Text{};
}

std::vector<Text> ItemList::Items() const {
  std::vector<Text> items;
  for (const Row& row : Read(list_.rows)) items.push_back(row.text);
  return items;
}

// The match is exact, case included, unlike the order of a sorted list, which ignores case.
int ItemList::Find(TextView text) const {
  const auto found = std::ranges::find(Read(list_.rows), text, &Row::text);
  return found == list_.rows.end() ? kNoItem : static_cast<int>(found - list_.rows.begin());
}

int ItemList::Add(TextView text) {
  int index = Count();
  if (IsSorted()) {
    // Equal keys go after those already there: adding "B" to a, b, c gives index 2. The search
    // relies on the rows being in order, which Insert and SetItem do not see to.
    const auto next = std::ranges::upper_bound(list_.rows, SortKey(text), {},
                                               [](const Row& row) { return SortKey(row.text); });
    index = static_cast<int>(next - list_.rows.begin());
  }
  Insert(index, text);
  return index;
}

void ItemList::Insert(int index, TextView text) {
  const int count = Count();
  if (index < 0 || index > count) throw Error(kInvalidArgument);
  list_.rows.insert(list_.rows.begin() + index, Row{Text{text}});
  // Growth at the end moves no item, so the index and the revision stay as they are.
  if (index == count) return Changed(Change::kItems);
  // Keeps the same item chosen: with index 2, an insertion at 1 makes it 3. kNoItem is below any
  // valid position and stays.
  if (list_.index >= index) ++list_.index;
  ItemsRearranged();
}

void ItemList::SetItem(int index, TextView text) {
  RowAt(index).text = text;
  // The index still names this row, but its text is new, and FollowIndex lets a drop-down list
  // take it over.
  if (index == list_.index) FollowIndex();
  ItemsRearranged();
}

void ItemList::ExchangeItems(int first, int second) {
  std::swap(RowAt(first).text, RowAt(second).text);
  // Index and marks stay with their positions, so the chosen text may have changed although the
  // index has not.
  FollowIndex();
  ItemsRearranged();
}

void ItemList::Remove(int index) {
  if (index < 0 || index >= Count()) throw Error(kInvalidArgument);
  list_.rows.erase(list_.rows.begin() + index);
  if (list_.index == index) {
    // Removing the chosen item leaves none chosen and raises no Click. Removing an earlier one
    // lowers the index with its item, as from 3 to 2.
    list_.index = kNoItem;
    FollowIndex();
  } else if (list_.index > index) {
    --list_.index;
  }
  ItemsRearranged();
}

void ItemList::Clear() {
  Touch();
  list_.rows.clear();
  list_.index = kNoItem;
  FollowIndex();
  ItemsRearranged();
}

void ItemList::SetItems(const std::vector<Text>& items) {
  Clear();
  // Added one at a time, so that a sorted list puts each in its place; the order of the argument
  // then matters only among equal keys.
  for (const Text& item : items) Add(item);
}

int ItemList::Index() const { return Read(list_.index); }

void ItemList::SetIndex(int index) {
  // kNoItem is allowed and clears the choice.
  if (index < kNoItem || index >= Count()) throw Error(kInvalidPropertyValue);
  if (index == list_.index) return;
  list_.index = index;
  // Comes before Click, so that a handler reading the value of a drop-down list finds the new
  // text.
  FollowIndex();
  Changed(Change::kValue);
  Raise(on_click);
}

void ItemList::Reset() {
  Control::Reset();
  list_ = {};
}

// The reference holds only until rows are added or removed.
ItemList::Row& ItemList::RowAt(int index) {
  if (index < 0 || index >= Count()) throw Error(kInvalidPropertyValue);
  return list_.rows[index];
}

void ItemList::ItemsRearranged() {
  // The revision tells a reader that its copy of the items is out of date, not merely too short.
  ++list_.revision;
  Changed(Change::kItems);
  Changed(Change::kValue);
}

bool ListBox::SelectsSeveral() const {
  return Options().style == ListStyle::kMultiple || Options().style == ListStyle::kExtended;
}

bool ListBox::IsSelected(int index) const {
  // Without the test for kNoItem, asking about kNoItem would give true whenever nothing is chosen.
  return SelectsSeveral() ? IsMarked(index) : index != kNoItem && index == Index();
}

void ListBox::SetSelected(int index, bool selected) {
  // Comes first so that an index that names no item fails even where nothing would change.
  Row& row = RowAt(index);
  if (selected == IsSelected(index)) return;
  if (!SelectsSeveral()) return SetIndex(selected ? index : kNoItem);
  row.marked = selected;
  // The index follows the item last changed, even when that item has just been deselected.
  list_.index = index;
  Changed(Change::kValue);
  Raise(on_click);
}

std::vector<int> ListBox::SelectedIndexes() const {
  std::vector<int> indexes;
  for (int index = 0; index < Count(); ++index) {
    if (IsSelected(index)) indexes.push_back(index);
  }
  return indexes;
}

// The same mark means selected in a list with several selections, so it is not reported as a tick
// there.
bool ListBox::IsTicked(int index) const { return !SelectsSeveral() && IsMarked(index); }

void ListBox::SetTicked(int index, bool ticked) {
  Write(RowAt(index).marked, ticked, Change::kValue);
}

void ListBox::SetTabStops(std::vector<int> stops) {
  Write(state_.tab_stops, std::move(stops), Change::kLook);
}

bool ListBox::IsMarked(int index) const {
  return index >= 0 && index < Count() && list_.rows[index].marked;
}

Text ComboBox::Value() const { return Options().editable ? state_.typed : Item(Index()); }

void ComboBox::SetValue(TextView value) {
  if (value == Value()) return;
  if (!Options().editable) {
    const int index = Find(value);
    // Fails before anything has changed, so the earlier choice stands.
    if (index == kNoItem) throw Error(kInvalidPropertyValue);
    return SetIndex(index);
  }
  state_.typed = value;
  // No item is chosen even if the text equals one in the list. Change is raised here, while a
  // fixed box raises Click through SetIndex.
  list_.index = kNoItem;
  Changed(Change::kValue);
  Raise(on_change);
}

void ComboBox::DropDown() {
  if (const auto window = Owner().GetWindow()) window->DropDown(*this);
}

}  // namespace tarvelo::forms
