// Turns a user's actions into the input that a real window would report.
#include "support/user.h"

#include <gtest/gtest.h>

#include "forms/input.h"

namespace tarvelo::test::user {
namespace {

using forms::Input;
using forms::Kind;

// EXPECT_TRUE marks the test as failed but does not leave the function, so each caller has to stop
// on false by itself.
bool Reach(const forms::Widget& widget) {
  const bool reachable = Input::CanReach(widget);
  EXPECT_TRUE(reachable) << "The user cannot reach " << ToUtf8(widget.Name());
  return reachable;
}

// Activates the window and brings the focus to the control, as a click on it does.
bool Approach(forms::Widget& widget) {
  // Reachability comes first, so that a blocked window is not activated. The result is also false
  // if the focus cannot move, for instance because Validate holds it. A form takes no focus of its
  // own, and any other widget is treated as a Control.
  if (!Reach(widget)) return false;
  Input::WindowActivated(widget.Owner(), true);
  return widget.GetKind() == Kind::kForm || Input::Focus(static_cast<forms::Control&>(widget));
}

void Insert(forms::TextBox& box, TextView text, forms::Selection over) {
  const forms::TextBoxOptions& options = box.Options();
  if (options.locked) return;
  Text value = box.Value().erase(over.start, over.length);
  // The limit counts what is left after the selection is gone. With a maximum of 5 and "abcd" of
  // which one character is selected, 3 remain and 2 of the new ones fit. If the value is already
  // too long, max keeps the room at 0; a negative number would turn into a huge length.
  if (options.max_length > 0) {
    text = text.substr(0, std::max(0, options.max_length - static_cast<int>(value.size())));
  }
  value.insert(over.start, text);
  Input::Edit(box, value, {over.start + static_cast<int>(text.size())});
}

void TypeCharacter(forms::Form& form, char16_t typed) {
  // KeyDown may have unloaded the form, hence the check. The focus is read before KeyPress, whose
  // handler can move it: the character belongs to the control that had the focus when the key went
  // down.
  forms::Control* const focus = form.IsLoaded() ? form.ActiveControl() : nullptr;
  const char16_t character = Input::KeyPress(form, typed);
  // A handler can replace the character, and 0 means that it has swallowed it.
  if (character == 0) return;
  if (character == u' ' && dynamic_cast<forms::ButtonBase*>(focus)) return Input::Click(*focus);
  auto* box = dynamic_cast<forms::TextBox*>(focus);
  if (box == nullptr) return;
  const forms::Selection over = box->GetSelection();
  if (character == forms::kKeyBack) {
    // Without a selection, Backspace takes the character before the caret: at 3 it removes {2, 1}.
    // At the very start there is nothing to remove.
    Insert(*box, {},
           over.length == 0 && over.start > 0 ? forms::Selection{over.start - 1, 1} : over);
  } else if (character == forms::kKeyEnter) {
    if (box->Options().multi_line) Insert(*box, kCrLf, over);
  } else if (character >= u' ') {
    Insert(*box, {&character, 1}, over);
  }
}

}  // namespace

void Click(forms::Widget& widget, int shift) {
  if (!Approach(widget)) return;
  Input::MouseDown(widget, {forms::kLeftButton, shift});
  Input::Click(widget);
  Input::MouseUp(widget, {forms::kLeftButton, shift});
}

// Uses Reach and not Approach: the window is activated, but the focus stays where it was.
void RightClick(forms::Widget& widget) {
  if (!Reach(widget)) return;
  Input::WindowActivated(widget.Owner(), true);
  Input::MouseDown(widget, {forms::kRightButton});
  Input::MouseUp(widget, {forms::kRightButton});
}

void DoubleClick(forms::Widget& widget) {
  if (!Approach(widget)) return;
  if (widget.GetKind() != Kind::kTabs) Click(widget);
  Input::DoubleClick(widget);
}

void MoveMouse(forms::Widget& widget, const forms::MouseEvent& event) {
  if (Reach(widget)) Input::MouseMove(widget, event);
}

void TurnWheel(forms::Form& form, int delta) {
  if (Reach(form)) Input::Wheel(form, delta);
}

void Focus(forms::Control& control) { Approach(control); }

// KeyUp is reported even if KeyDown was spent. Keys other than the three named here put no
// character into a field; Type does that.
void Press(forms::Form& form, int key, int shift) {
  if (!Approach(form)) return;
  const bool types = key == forms::kKeyEnter || key == forms::kKeyBack || key == forms::kKeySpace;
  if (Input::KeyDown(form, {key, shift}) != forms::KeyResult::kSpent && types) {
    TypeCharacter(form, static_cast<char16_t>(key));
  }
  Input::KeyUp(form, {key, shift});
}

void Type(forms::TextBox& box, TextView text) {
  if (!Approach(box)) return;
  // The focus is looked up anew for each character. If a handler moves it halfway, the rest of the
  // text goes to the other control, as it would for a real typist.
  for (const char16_t character : text) TypeCharacter(box.Owner(), character);
}

void Fill(forms::TextBox& box, TextView text) {
  // The length limit and the lock still apply through Insert, but no key handler runs.
  if (Approach(box)) Insert(box, text, {0, static_cast<int>(box.Value().size())});
}

void Fill(forms::ComboBox& box, TextView text) {
  if (Approach(box)) Input::Edit(box, text);
}

void Choose(forms::ItemList& list, int index) {
  if (!Approach(list)) return;
  ASSERT_TRUE(index >= 0 && index < list.Count()) << ToUtf8(list.Name()) << " has no such item";
  auto* box = dynamic_cast<forms::ListBox*>(&list);
  if (box == nullptr || !box->SelectsSeveral()) return Input::Choose(list, index);
  std::vector<int> selected = box->SelectedIndexes();
  // A click toggles: with 0 and 2 selected, a click on 2 leaves 0, and a click on 1 gives 0, 2, 1.
  // The new index goes to the end, unsorted.
  if (std::erase(selected, index) == 0) selected.push_back(index);
  Input::Select(*box, index, selected);
}

void Choose(forms::ItemList& list, TextView item) { Choose(list, list.Find(item)); }

void DoubleClick(forms::ListBox& list, int index) {
  if (!Approach(list)) return;
  // In a list that selects several, choosing a selected item would deselect it, so the double
  // click would arrive on an unselected one.
  if (!list.SelectsSeveral() || !list.IsSelected(index)) Choose(list, index);
  Input::DoubleClick(list);
}

void ToggleTick(forms::ListBox& list, int index) {
  if (!Approach(list)) return;
  Choose(list, index);
  Input::ToggleTick(list, index);
}

Text Hover(forms::ListBox& list, int index) {
  if (Reach(list)) Input::Hover(list, index);
  return list.GetTip().text;
}

void Choose(forms::Tabs& tabs, int page) {
  if (Approach(tabs)) Input::ChoosePage(tabs, page);
}

void Up(forms::UpDown& arrows) {
  if (Approach(arrows)) Input::Spin(arrows, true);
}

void Down(forms::UpDown& arrows) {
  if (Approach(arrows)) Input::Spin(arrows, false);
}

void Slide(forms::Slider& slider, int value) {
  if (Approach(slider)) Input::Slide(slider, value);
}

void Choose(forms::Tree& tree, TextView key) {
  if (Approach(tree)) Input::ChooseNode(tree, Text{key});
}

void DoubleClick(forms::Tree& tree, TextView key) {
  if (!Approach(tree)) return;
  Input::ChooseNode(tree, Text{key});
  Input::DoubleClick(tree);
}

void Rename(forms::Tree& tree, TextView key, TextView text) {
  if (!Approach(tree)) return;
  Input::ChooseNode(tree, Text{key});
  Input::Rename(tree, Text{key}, Text{text});
}

// Time passes whether or not a control can be reached, so there is no check.
void Wait(forms::Timer& timer) { Input::Tick(timer); }

void Close(forms::Form& form) {
  if (Reach(form)) Input::CloseCommand(form);
}

void SwitchTo(forms::Form& form) { Approach(form); }
// The user may leave for another program even while a modal form blocks this one, so Reach is not
// asked.
void SwitchAway(forms::Form& form) { Input::WindowActivated(form, false); }

}  // namespace tarvelo::test::user
