// The lists of safety goals in a template dialog.
#include "templates/goal_lists.h"

#include "forms/form.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// Keeps several list boxes that hold the same goals in step. Additions, deletions and moves go to
// each list, while selections belong to the single list. Attach must come before the methods that
// read the first list, since they go through its pointer. A click handler set there enforces the
// limit on selections.
constexpr size_t kGoalLimit = 3;

void DeselectAll(forms::ListBox& list) {
  const int current = list.Index();
  for (const int index : list.SelectedIndexes()) list.SetSelected(index, false);
  list.SetIndex(current);
}

}  // namespace

// The lists are held by pointer and not owned, and each handler captures this object, so both must
// outlive the clicks.
void GoalLists::Attach(std::vector<forms::ListBox*> lists, bool limit_to_three) {
  lists_ = std::move(lists);
  limit_to_three_ = limit_to_three;
  for (forms::ListBox* list : lists_) {
    list->Configure({.style = forms::ListStyle::kMultiple});
    list->on_click = [this, list] { CheckLimit(*list); };
  }
}

void GoalLists::Fill(const std::vector<Text>& goals) {
  for (forms::ListBox* list : lists_) list->SetItems(goals);
}

void GoalLists::AskForNew() {
  const auto goal =
      First().Owner().GetDisplay().InputBox(u"安全衛生目標を入力して下さい。", u"新規追加");
  if (!goal || goal->empty() || !forms::AcceptsAsOneLine(First().Owner().GetDisplay(), *goal)) {
    return;
  }
  for (forms::ListBox* list : lists_) list->Add(*goal);
}

// Working from the back keeps the remaining indexes valid: with 1 and 3 selected, removing 1 first
// would turn 3 into 2.
void GoalLists::DeleteSelected() {
  const std::vector<int> selected = First().SelectedIndexes();
  for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
    for (forms::ListBox* list : lists_) list->Remove(*index);
  }
}

void GoalLists::SelectCurrent() {
  if (First().Index() != forms::kNoItem) First().SetSelected(First().Index(), true);
}

// A move past either end does nothing. The other lists lose their whole selection, the first one
// only that of the moved goal.
void GoalLists::MoveCurrent(int step) {
  const int from = First().Index();
  const int to = from + step;
  if (from == forms::kNoItem || to < 0 || to >= First().Count()) return;
  // Deselecting comes first, so that a move does not pass through one selection too many.
  First().SetSelected(from, false);
  for (forms::ListBox* list : lists_) {
    if (list != &First()) DeselectAll(*list);
    list->ExchangeItems(from, to);
    list->SetIndex(to);
  }
  SelectCurrent();
}

void GoalLists::CheckLimit(forms::ListBox& list) {
  if (!limit_to_three_ || clearing_ || list.SelectedIndexes().size() <= kGoalLimit) return;
  // Should deselecting raise further clicks, they return at once; otherwise five selected goals
  // could bring the message again at four.
  clearing_ = true;
  const ScopeExit done{[this] { clearing_ = false; }};
  list.Owner().GetDisplay().Message(u"選択できる項目数は３つまでです。", u"注意");
  DeselectAll(list);
}

std::vector<Text> SelectedGoals(const forms::ListBox& list) {
  std::vector<Text> goals;
  for (const int index : list.SelectedIndexes()) goals.push_back(list.Item(index));
  return goals;
}

}  // namespace tarvelo
