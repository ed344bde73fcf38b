// The lists of safety goals in a template dialog.
#pragma once

#include <vector>

#include "forms/lists.h"

namespace tarvelo {

// All lists hold the same goals and differ only in their selections. The first list says which
// goals are deleted or moved.
class GoalLists {
 public:
  // With the limit, a fourth selection is answered with a message and clears its list.
  void Attach(std::vector<forms::ListBox*> lists, bool limit_to_three);

  std::vector<Text> All() const { return First().Items(); }
  void Fill(const std::vector<Text>& goals);

  void AskForNew();
  void DeleteSelected();
  void SelectCurrent();
  // Moves the current goal up (-1) or down (1).
  void MoveCurrent(int step);

 private:
  forms::ListBox& First() const { return *lists_.front(); }
  void CheckLimit(forms::ListBox& list);

  std::vector<forms::ListBox*> lists_;
  bool limit_to_three_ = false;
  bool clearing_ = false;
};

std::vector<Text> SelectedGoals(const forms::ListBox& list);

}  // namespace tarvelo
