// What the user does with windows, the mouse and the values of controls.
#include "forms/input.h"

#include <algorithm>

namespace tarvelo::forms {
namespace {

// Work that shows a notice pumps messages, and must not be entered again from a form behind it.
bool IsBehindNotice(const Form& form) {
  // The search starts at the form itself, so a notice counts as behind a notice and CanReach
  // refuses it. A form that is not in the list leaves an empty range, and the answer is false.
  const auto& shown = form.GetDisplay().VisibleForms();
  return std::any_of(std::ranges::find(shown, &form), shown.end(),
                     [](const Form* later) { return later->Options().role == Role::kNotice; });
}

// A modeless form, such as a toolbar, would start a second command inside the one under way.
bool IsKeptOut(const Form& form) { return form.GetDisplay().IsBusy() && !form.IsModal(); }

}  // namespace

// The gate that most input here passes first. The form is tested before the control, so a usable
// control on a form that is kept out is still out of reach.
bool Input::CanReach(const Widget& widget) {
  const Form& form = widget.Owner();
  if (!form.TakesInput() || IsBehindNotice(form) || IsKeptOut(form)) return false;
  if (widget.GetKind() == Kind::kForm) return true;
  const auto& control = static_cast<const Control&>(widget);
  return control.IsShowing() && control.IsUsable();
}

// Losing the activation is passed on whatever the state of the form; gaining it is ignored for a
// notice and for a form that takes no input.
void Input::WindowActivated(Form& form, bool active) {
  if (!active) return form.SetWindowActive(false);
  if (form.TakesInput() && form.Options().role != Role::kNotice) form.BecomeActive();
}

// Does not ask CanReach, because the window has moved already and the stored bounds must agree
// with it.
void Input::WindowMoved(Form& form, Point place) {
  form.common_.bounds.left = place.x;
  form.common_.bounds.top = place.y;
  form.state_.positioned = true;
}

void Input::CloseCommand(Form& form) {
  if (CanReach(form) && form.Options().close_command) form.Run([&] { form.OnCloseCommand(); });
}

// Does not ask CanReach either, so a timer goes on while a notice covers its form. An interval of
// zero or less raises nothing.
void Input::Tick(Timer& timer) {
  if (timer.Owner().IsLoaded() && timer.IntervalMs() > 0) timer.Raise(timer.on_tick);
}

bool Input::Focus(Control& control) {
  if (!CanReach(control)) return false;
  // A control that cannot take the focus gives true without moving it, so a click on it goes
  // ahead. A refused request gives false, and the click is dropped.
  return !control.CanTakeFocus() || control.Owner().RequestFocus(control);
}

void Input::MouseDown(Widget& widget, const MouseEvent& event) {
  if (CanReach(widget)) widget.Raise(widget.on_mouse_down, event);
}

void Input::MouseUp(Widget& widget, const MouseEvent& event) {
  if (CanReach(widget)) widget.Raise(widget.on_mouse_up, event);
}

void Input::MouseMove(Widget& widget, const MouseEvent& event) {
  if (CanReach(widget)) widget.Raise(widget.on_mouse_move, event);
}

void Input::Click(Widget& widget) {
  if (!CanReach(widget)) return;
  if (widget.GetKind() == Kind::kForm) return widget.Raise(widget.on_click);
  static_cast<Control&>(widget).Press();
}

void Input::DoubleClick(Widget& widget) {
  if (CanReach(widget)) widget.Raise(widget.on_double_click);
}

void Input::Wheel(Form& form, int delta) {
  if (CanReach(form)) form.Raise(form.on_wheel, delta);
}

// Asks only that the form is loaded, so that the box's value keeps up with its text even when
// CanReach would refuse.
void Input::Edit(TextBox& box, Text value, Selection selection) {
  if (box.Owner().IsLoaded()) box.Edit(std::move(value), selection);
}

void Input::Edit(ComboBox& box, TextView value) {
  if (CanReach(box) && box.Options().editable) box.SetValue(value);
}

void Input::DropDown(ComboBox& box) {
  if (CanReach(box)) box.Raise(box.on_drop_down);
}

void Input::Choose(ItemList& list, int index) {
  // The index is tested here because SetIndex throws for one past the end and would take kNoItem
  // as clearing the choice.
  if (!CanReach(list) || index < 0 || index >= list.Count()) return;
  // SetIndex does nothing for the index already set, so Click is raised here; for a new index
  // SetIndex raises it, which makes one Click either way.
  if (index == list.Index()) return list.Raise(list.on_click);
  list.SetIndex(index);
}

void Input::Select(ListBox& list, int index, const std::vector<int>& selected) {
  if (!CanReach(list) || index < 0 || index >= list.Count()) return;
  // The new selection replaces the old one: with items 1 and 2 marked, a selection of 2 and 4
  // leaves 2 and 4.
  for (auto& row : list.list_.rows) row.marked = false;
  for (const int item : selected) list.RowAt(item).marked = true;
  // Set directly, as SetIndex would raise a Click of its own, or none for the same item. The item
  // clicked may be one that has just been deselected.
  list.list_.index = index;
  list.Changed(Change::kValue);
  list.Raise(list.on_click);
}

void Input::ToggleTick(ListBox& list, int index) {
  if (!CanReach(list) || index < 0 || index >= list.Count()) return;
  list.SetTicked(index, !list.IsTicked(index));
  // SetTicked raises nothing, so on_tick is heard only for ticks that the user changes.
  list.Raise(list.on_tick, index);
}

void Input::Hover(ListBox& list, int index) {
  if (!CanReach(list) || !list.item_tip) return;
  list.Run([&] { list.SetTip(index == kNoItem ? Text{} : list.item_tip(index)); });
}

void Input::ChoosePage(Tabs& tabs, int page) {
  if (CanReach(tabs) && tabs.Pages().at(page).visible) tabs.SetCurrent(page);
}

void Input::Spin(UpDown& arrows, bool up) {
  if (CanReach(arrows)) arrows.Raise(up ? arrows.on_up : arrows.on_down);
}

void Input::Slide(Slider& slider, int value) {
  if (CanReach(slider)) slider.SetValue(value);
}

void Input::ChooseNode(Tree& tree, const Text& key) {
  if (!CanReach(tree)) return;
  tree.Select(key);
  tree.Raise(tree.on_node_click, key);
}

void Input::Expand(Tree& tree, const Text& key, bool expanded) {
  if (!CanReach(tree)) return;
  // A copy, to compare after the call: collapsing a node above the selected one moves the
  // selection to that node, and this counts as a click on it.
  const Text selected = tree.Selected();
  tree.SetExpanded(key, expanded);
  if (tree.Selected() != selected) tree.Raise(tree.on_node_click, key);
}

void Input::Rename(Tree& tree, const Text& key, const Text& text) {
  if (!CanReach(tree) || !tree.Options().editable) return;
  bool accepted = !tree.on_rename;
  // The handler is copied first, so it survives a change to on_rename while it runs. If it fails,
  // accepted stays false and the node keeps its text.
  if (!accepted) tree.Run([&, rename = tree.on_rename] { accepted = rename(text); });
  // The handler may have unloaded the form or removed the node, and SetText throws for a key that
  // is gone.
  if (accepted && tree.Owner().IsLoaded() && tree.Has(key)) tree.SetText(key, text);
}

}  // namespace tarvelo::forms
