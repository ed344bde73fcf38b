// What the user does to a form, as its display reports it. Only displays call these.
#pragma once

#include <vector>

#include "forms/form.h"

namespace tarvelo::forms {

enum class KeyResult {
  // The control may act on the key.
  kPassed,
  // A handler has taken the key; its character may still follow.
  kTaken,
  // The key has moved the focus or pressed a button, and its character is to be dropped.
  kSpent
};

// Input to something that the user cannot reach is ignored. Any of these may run handlers, after
// which the form may be unloaded; errors in handlers are shown, not thrown.
class Input {
 public:
  static bool CanReach(const Widget& widget);

  static void WindowActivated(Form& form, bool active);
  static void WindowMoved(Form& form, Point place);
  static void CloseCommand(Form& form);
  static void Tick(Timer& timer);

  // Says whether the control may have the click or key that brought the focus to it.
  static bool Focus(Control& control);

  static void MouseDown(Widget& widget, const MouseEvent& event);
  static void MouseUp(Widget& widget, const MouseEvent& event);
  static void MouseMove(Widget& widget, const MouseEvent& event);
  static void Click(Widget& widget);
  static void DoubleClick(Widget& widget);
  static void Wheel(Form& form, int delta);

  static KeyResult KeyDown(Form& form, KeyEvent event);
  static void KeyUp(Form& form, KeyEvent event);
  // The character that the control with the focus is to get, or 0.
  static char16_t KeyPress(Form& form, char16_t character);

  static void Edit(TextBox& box, Text value, Selection selection);
  static void Edit(ComboBox& box, TextView value);
  static void DropDown(ComboBox& box);
  // Raises Click even for the item that is chosen already.
  static void Choose(ItemList& list, int index);
  // For a list with several selections: the item clicked, and all that are now selected.
  static void Select(ListBox& list, int index, const std::vector<int>& selected);
  static void ToggleTick(ListBox& list, int index);
  static void Hover(ListBox& list, int index);
  static void ChoosePage(Tabs& tabs, int page);
  static void Spin(UpDown& arrows, bool up);
  static void Slide(Slider& slider, int value);
  static void ChooseNode(Tree& tree, const Text& key);
  static void Expand(Tree& tree, const Text& key, bool expanded);
  static void Rename(Tree& tree, const Text& key, const Text& text);

 private:
  static bool Navigate(Form& form, const KeyEvent& event);
  static bool PressButtonFor(Form& form, const KeyEvent& event);
  static bool PressMnemonic(Form& form, int key);
  static void FocusAndPress(Control& control);
};

}  // namespace tarvelo::forms
