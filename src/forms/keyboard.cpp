// The keyboard as a dialog has it: key preview, Tab, arrows, Enter, Escape and mnemonics.
#include <algorithm>

#include "forms/input.h"

namespace tarvelo::forms {
namespace {

bool IsKind(const Control* control, Kind kind) {
  return control != nullptr && control->GetKind() == kind;
}

bool IsButton(const Control* control) {
  // The cast of a null pointer gives null, so having no focus counts as not being on a button.
  return dynamic_cast<const ButtonBase*>(control) != nullptr;
}

// A field that moves on or checks itself, a list that acts on a double-click, a field of lines.
bool KeepsEnter(const Control* control) {
  if (control == nullptr) return false;
  if (control->TakesEnter()) return true;
  // Enter stands for the double-click here; without a handler for that, it goes on to the default
  // button.
  if (IsKind(control, Kind::kListBox) || IsKind(control, Kind::kTree)) {
    return static_cast<bool>(control->on_double_click);
  }
  if (!IsKind(control, Kind::kTextBox)) return false;
  const TextBoxOptions& options = static_cast<const TextBox*>(control)->Options();
  return options.multi_line && !options.locked;
}

// The key of the letter or digit behind "&" in the caption, or 0.
int MnemonicOf(const Control& control) {
  if (IsKind(&control, Kind::kLabel) && !static_cast<const Label&>(control).Options().mnemonic) {
    return 0;
  }
  // "&&" is a plain ampersand and has to go before the search: "R&&D &List" must give L, not D.
  // Upper case makes the letter comparable with a key code.
  const Text caption = ToUpper(ReplaceAll(control.Caption(), u"&&", u""));
  const size_t mark = caption.find(u'&');
  const char16_t key = mark == Text::npos ? 0 : caption[mark + 1];
  return (key >= u'A' && key <= u'Z') || (key >= u'0' && key <= u'9') ? key : 0;
}

OptionButton* NeighbourOf(const OptionButton& option, bool backwards) {
  std::vector<OptionButton*> group = option.Group();
  // Options that cannot take the focus are stepped over. If the given option is among them, it is
  // not found below and there is no neighbour.
  std::erase_if(group, [](const OptionButton* other) { return !other->CanTakeFocus(); });
  if (backwards) std::ranges::reverse(group);
  const auto place = std::ranges::find(group, &option);
  if (place == group.end()) return nullptr;
  // Wraps round: in A, B, C the neighbour of C is A. Backwards the group is reversed first, so
  // that A leads to C. An option alone in its group is its own neighbour.
  return place + 1 == group.end() ? group.front() : *(place + 1);
}

// Returns true as soon as a tab control is found, even if no page turns, so Ctrl+Tab moves the
// focus only on a form without one.
bool TurnPage(Form& form, bool backwards) {
  const auto found = std::ranges::find_if(form.Placed(), [](const Control* control) {
    return IsKind(control, Kind::kTabs) && control->CanTakeFocus();
  });
  if (found == form.Placed().end()) return false;
  auto& tabs = static_cast<Tabs&>(**found);
  const int count = static_cast<int>(tabs.Pages().size());
  for (int step = 1; step < count; ++step) {
    // Adding count - step instead of subtracting step keeps the sum from going negative: from page
    // 0 of 4, one step back is (0 + 3) % 4 = 3.
    const int page = (tabs.Current() + (backwards ? count - step : step)) % count;
    if (!tabs.Pages()[page].visible) continue;
    // The focus moves first, so a refusal leaves the current page showing.
    if (Input::Focus(tabs)) Input::ChoosePage(tabs, page);
    break;
  }
  return true;
}

}  // namespace

KeyResult Input::KeyDown(Form& form, KeyEvent event) {
  if (!CanReach(form) || Navigate(form, event)) return KeyResult::kSpent;
  const Control* const focus_before = form.state_.focus;
  form.Raise(form.on_key_down, event);
  // The focus is read again because the form's handler may have moved it. A handler takes the key
  // by setting its code to 0, and the control's handler is then passed over.
  if (Control* focus = form.state_.focus; focus && event.code != 0 && CanReach(*focus)) {
    form.Raise(focus->on_key_down, event);
  }
  // Handlers may have unloaded the form or moved the focus. The key must then not act on whatever
  // has the focus now, so this test comes before the one for a taken key.
  if (!CanReach(form) || form.state_.focus != focus_before) return KeyResult::kSpent;
  if (event.code == 0) return KeyResult::kTaken;
  return PressButtonFor(form, event) ? KeyResult::kSpent : KeyResult::kPassed;
}

void Input::KeyUp(Form& form, KeyEvent event) {
  if (CanReach(form)) form.Raise(form.on_key_up, event);
  if (Control* focus = form.state_.focus; focus && event.code != 0 && CanReach(*focus)) {
    form.Raise(focus->on_key_up, event);
  }
}

char16_t Input::KeyPress(Form& form, char16_t character) {
  if (CanReach(form)) form.Raise(form.on_key_press, character);
  Control* const focus = form.state_.focus;
  if (focus == nullptr || character == 0 || !CanReach(*focus)) return 0;
  form.Raise(focus->on_key_press, character);
  // Handlers can replace the character or set it to 0, so the value returned is the one they leave
  // behind.
  return CanReach(*focus) ? character : 0;
}

// The keys that move about the form before any handler sees them.
bool Input::Navigate(Form& form, const KeyEvent& event) {
  // Tab with Alt held is not taken here. With Ctrl it turns a page if it can, and Shift reverses
  // either movement.
  if (event.code == kKeyTab && (event.shift & kAlt) == 0) {
    const bool backwards = (event.shift & kShift) != 0;
    if ((event.shift & kCtrl) == 0 || !TurnPage(form, backwards)) form.FocusNext(backwards);
    return true;
  }
  return event.shift == kAlt && PressMnemonic(form, event.code);
}

// The keys that press a button once the handlers have let them pass.
bool Input::PressButtonFor(Form& form, const KeyEvent& event) {
  if (event.shift != 0) return false;
  Control* const focus = form.state_.focus;
  Control* target = nullptr;
  if (event.code == kKeyEscape) {
    target = form.state_.cancel_button;
    // Escape leaves the focus where it is, so that a refused entry cannot keep the user in.
    if (target != nullptr) Click(*target);
    return target != nullptr;
  }
  if (event.code == kKeyEnter && !KeepsEnter(focus)) {
    // Enter presses the button that has the focus, and otherwise the default button. An option
    // button is not of this kind, so Enter on it goes to the default button.
    target = IsKind(focus, Kind::kButton) ? focus : form.state_.default_button;
  } else if (event.code >= kKeyLeft && event.code <= kKeyDown && IsButton(focus)) {
    const bool backwards = event.code == kKeyLeft || event.code == kKeyUp;
    if (!IsKind(focus, Kind::kOptionButton)) {
      // Arrows only move the focus from an ordinary button, whereas in an option group they also
      // press the neighbour.
      form.FocusNext(backwards);
      return true;
    }
    target = NeighbourOf(static_cast<OptionButton&>(*focus), backwards);
  } else if (IsButton(focus)) {
    // A button has no use for typed letters, so its neighbours' mnemonics work without Alt while
    // it has the focus.
    return PressMnemonic(form, event.code);
  }
  if (target != nullptr) FocusAndPress(*target);
  return target != nullptr;
}

bool Input::PressMnemonic(Form& form, int key) {
  const auto found = std::ranges::find_if(form.TabOrder(), [key](const Control* control) {
    // MnemonicOf gives 0 for a control without a mnemonic, so a key of 0 would otherwise match the
    // first such control. Of several controls with the same letter, the first reachable one in tab
    // order wins.
    return key != 0 && MnemonicOf(*control) == key && CanReach(*control);
  });
  if (found == form.TabOrder().end()) return false;
  Control& control = **found;
  if (IsButton(&control)) {
    // Buttons are pressed; anything else, such as a label, hands the focus to the tab stop after
    // it. The key counts as used even if that focus is refused.
    FocusAndPress(control);
  } else if (Control* next = form.NextTabStop(&control, false)) {
    Focus(*next);
  }
  return true;
}

void Input::FocusAndPress(Control& control) {
  if (Focus(control)) Click(control);
}

}  // namespace tarvelo::forms
