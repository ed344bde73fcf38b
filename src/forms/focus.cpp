// How the focus moves among the controls of a form.
#include <algorithm>
#include <utility>

#include "forms/form.h"
#include "runtime/scope.h"

namespace tarvelo::forms {
namespace {

// The Tab key stops once in a group of options: at the chosen one, if there is one.
bool IsPassedOver(const Control& control) {
  if (control.GetKind() != Kind::kOptionButton) return false;
  const auto& option = static_cast<const OptionButton&>(control);
  return !option.Value() && std::ranges::any_of(option.Group(), [](const OptionButton* other) {
    return other->Value() && other->CanTakeFocus();
  });
}

}  // namespace

void Form::FocusNext(bool backwards) {
  Control* const next = NextTabStop(ActiveControl(), backwards);
  if (next == nullptr) return;
  if (auto* box = dynamic_cast<TextBox*>(next); box && !box->Options().multi_line) box->SelectAll();
  RequestFocus(*next);
}

void Form::LeaveWithEnter(Control& control) {
  control.SetTakesEnter(true);
  control.on_key_press = [this](char16_t& character) {
    if (character != kKeyEnter) return;
    character = 0;
    FocusNext();
  };
}

void Form::GiveFocus(Control& control) {
  Control* const previous = std::exchange(state_.focus, &control);
  if (!IsVisible()) return;
  const auto window = window_;
  window->Focus(control);
  if (previous == &control) return;
  if (previous != nullptr) Raise(previous->on_lost_focus);
  if (state_.focus == &control) Raise(control.on_got_focus);
}

// Gives the focus to the control that had it last, or else to the first that can take it.
void Form::RestoreFocus() {
  Control* control = state_.focus;
  if (control == nullptr || !control->CanTakeFocus()) control = NextTabStop(control, false);
  if (control != nullptr) GiveFocus(*control);
}

// The user's way of moving the focus. Says whether the form is still there and has allowed it.
bool Form::RequestFocus(Control& control) {
  Control* const current = state_.focus;
  if (current == &control) return true;
  if (current != nullptr && current->on_validate && current->IsUsable() &&
      control.control_.causes_validation && !validating_) {
    validating_ = true;
    const ScopeExit done{[this] { validating_ = false; }};
    bool valid = false;
    Run([&valid, validate = current->on_validate] { valid = validate(); });
    if (!valid || !IsVisible()) return false;
  }
  GiveFocus(control);
  return IsVisible();
}

Control* Form::NextTabStop(const Control* from, bool backwards) const {
  std::vector<Control*> order = TabOrder();
  if (backwards) std::ranges::reverse(order);
  if (const auto start = std::ranges::find(order, from); start != order.end()) {
    std::rotate(order.begin(), start + 1, order.end());
  }
  const auto next = std::ranges::find_if(order, [](const Control* control) {
    return control->control_.tab_stop && control->CanTakeFocus() && !IsPassedOver(*control);
  });
  return next == order.end() ? nullptr : *next;
}

}  // namespace tarvelo::forms
