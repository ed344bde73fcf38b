// How the simple controls change, and which events that raises.
#include "forms/controls.h"

#include <algorithm>

#include "forms/form.h"
#include "runtime/error.h"

namespace tarvelo::forms {
namespace {

// Stores new values in the controls' state and raises the events that follow from them. Most
// setters let Write tell whether the value changed and raise an event only then, so repeating a
// value stays silent. Events come after the state is stored, so a handler reads the new value.
// Text selections are first clamped to the text: in one of 5 characters, start 3 with length 10
// becomes start 3 with length 2.
Selection Within(Selection selection, TextView text) {
  const int size = static_cast<int>(text.size());
  const int start = std::clamp(selection.start, 0, size);
  return {start, std::clamp(selection.length, 0, size - start)};
}

}  // namespace

void TextBox::SetValue(TextView value) {
  if (value != Read(state_.value)) Edit(Text{value}, {});
}

void TextBox::Select(int start, int length) {
  Write(state_.selection, Within({start, length}, Read(state_.value)), Change::kValue);
}

void TextBox::SelectAll() { Select(0, static_cast<int>(Value().size())); }

void TextBox::ReplaceSelection(TextView text) {
  const Selection old = GetSelection();
  // Value() returns a copy, so the old text stays intact for Edit to compare. Replacing start 1,
  // length 2 of "abcd" with "X" gives "aXd" and the caret at 2.
  Edit(Value().replace(old.start, old.length, text), {old.start + static_cast<int>(text.size())});
}

void TextBox::Edit(Text value, Selection selection) {
  // The comparison and the clamping both need the new text before it is moved away.
  const bool differs = value != state_.value;
  state_.selection = Within(selection, value);
  state_.value = std::move(value);
  Changed(Change::kValue);
  if (differs) Raise(on_change);
}

void ButtonBase::SetPicture(TextView name) {
  Touch();
  state_.button_like = true;
  Write(state_.picture, PictureSource{Text{name}}, Change::kLook);
}

bool ButtonBase::IsButtonLike() const {
  return GetKind() == Kind::kButton || Read(state_.button_like);
}

void CheckBox::SetValue(bool value) {
  if (Write(state_.value, value, Change::kValue)) Raise(on_click);
}

void OptionButton::SetValue(bool value) {
  // An option going off ends here without a Click. This also stops the calls below from going
  // round the group again.
  if (!Write(state_.value, value, Change::kValue) || !value) return;
  for (OptionButton* other : Group()) {
    if (other != this) other->SetValue(false);
  }
  // Raised last, when the other options are already off.
  Raise(on_click);
}

std::vector<OptionButton*> OptionButton::Group() const {
  std::vector<OptionButton*> group;
  for (Control* control : Owner().TabOrder()) {
    if (control->GetKind() == Kind::kOptionButton && control->Container() == Container() &&
        control->Page() == Page()) {
      group.push_back(static_cast<OptionButton*>(control));
    }
  }
  return group;
}

void Tabs::SetPages(const std::vector<Text>& captions) {
  std::vector<TabPage> pages;
  for (const Text& caption : captions) pages.push_back({caption});
  Write(state_.pages, std::move(pages), Change::kItems);
}

void Tabs::SetPageVisible(int page, bool visible) {
  RequirePage(page);
  Write(state_.pages[page].visible, visible, Change::kItems);
  if (visible || page != state_.current) return;
  const auto other = std::ranges::find(state_.pages, true, &TabPage::visible);
  // Hiding page 0 of three while it is in front brings page 1 forward. With no visible page left,
  // the current one stays.
  if (other != state_.pages.end()) SetCurrent(static_cast<int>(other - state_.pages.begin()));
}

void Tabs::SetCurrent(int page) {
  RequirePage(page);
  if (!Write(state_.current, page, Change::kValue)) return;
  Changed(Change::kPlace);
  Raise(on_click);
}

void Tabs::RequirePage(int page) const {
  if (page < 0 || page >= std::ssize(Pages())) throw Error(kInvalidPropertyValue);
}

void Gauge::SetRange(int min, int max) {
  Touch();
  state_.min = min;
  state_.max = std::max(min, max);
  Changed(Change::kValue);
  // Clamps the old value to the new range: 80 becomes 50 after SetRange(0, 50), which also raises
  // on_change.
  SetValue(state_.value);
}

void Gauge::SetValue(int value) {
  if (Write(state_.value, std::clamp(value, Min(), Max()), Change::kValue)) Raise(on_change);
}

void Picture::SetPicture(TextView name) {
  Write(state_.picture, PictureSource{Text{name}}, Change::kLook);
}

void Picture::SetPictureFile(TextView path) {
  Write(state_.picture, PictureSource{Text{path}, true}, Change::kLook);
}

void Timer::Start(int interval_ms) {
  // Going through 0 makes the next Write a change even when the interval is the same as before.
  Stop();
  Write(state_.interval_ms, interval_ms, Change::kValue);
}

}  // namespace tarvelo::forms
