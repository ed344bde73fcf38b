// The properties that all forms and controls have.
#include "forms/widget.h"

#include <optional>

#include "forms/form.h"
#include "runtime/error.h"

namespace tarvelo::forms {
namespace {

// Kinds that are not listed, such as labels, frames and the timer, fall to the default and never
// take the focus. A new kind that should take it has to be added here, or CanTakeFocus refuses it.
bool IsFocusable(Kind kind) {
  switch (kind) {
    case Kind::kTextBox:
    case Kind::kButton:
    case Kind::kCheckBox:
    case Kind::kOptionButton:
    case Kind::kListBox:
    case Kind::kComboBox:
    case Kind::kTabs:
    case Kind::kSlider:
    case Kind::kTree:
      return true;
    default:
      return false;
  }
}

}  // namespace

Widget::Widget(Form& form, Kind kind, TextView name) : form_(form), kind_(kind), name_(name) {}

const Text& Widget::Caption() const { return Read(common_.caption); }
void Widget::SetCaption(TextView caption) { Write(common_.caption, Text{caption}, Change::kLook); }

Rect Widget::Bounds() const { return Read(common_.bounds); }

// The form is loaded before the flag is set, so whatever loading does to the form's state is
// already done. The flag is set even when the bounds turn out to be equal and Write reports no
// change.
void Widget::SetBounds(const Rect& bounds) {
  Touch();
  if (this == &form_) form_.state_.positioned = true;
  Write(common_.bounds, bounds, Change::kPlace);
}

void Widget::Move(int left, int top) { SetBounds({left, top, Width(), Height()}); }

// Writes directly instead of through SetBounds, so a form that is only resized does not count as
// positioned.
void Widget::Resize(int width, int height) {
  Write(common_.bounds, Rect{Left(), Top(), width, height}, Change::kPlace);
}

Color Widget::BackColor() const { return Read(common_.back_color); }
void Widget::SetBackColor(Color color) { Write(common_.back_color, color, Change::kLook); }
Color Widget::ForeColor() const { return Read(common_.fore_color); }
void Widget::SetForeColor(Color color) { Write(common_.fore_color, color, Change::kLook); }

// The widget's own font comes first, then the form's, then a default Font.
Font Widget::GetFont() const {
  return Read(common_.font).value_or(form_.common_.font.value_or(Font{}));
}

void Widget::SetFont(const Font& font) { Write(common_.font, std::optional{font}, Change::kLook); }

// Starts from the font in effect, so a control that borrowed the form's font gets a full copy of
// its own. Later changes to the form's font no longer reach it.
void Widget::SetFontSize(float points) {
  Font font = GetFont();
  font.points = points;
  SetFont(font);
}

const Tip& Widget::GetTip() const { return Read(common_.tip); }

void Widget::SetTip(TextView text) {
  Tip tip = GetTip();
  tip.text = text;
  SetTip(tip);
}

void Widget::SetTip(const Tip& tip) { Write(common_.tip, tip, Change::kTip); }

// Assigns without Write, so it neither loads the form nor tells the window.
void Widget::Reset() { common_ = {}; }
void Widget::Touch() const { form_.Load(); }

void Widget::Changed(Change change) {
  if (const auto window = form_.window_) window->Update(*this, change);
  // The focus leaves a control that has been hidden or disabled.
  const Control* focus = form_.state_.focus;
  // Visible and enabled are written as kPlace too. CanTakeFocus asks the containers as well, so
  // hiding a frame also moves the focus out of a control inside it.
  if (change == Change::kPlace && focus != nullptr && form_.IsVisible() && !focus->CanTakeFocus()) {
    form_.RestoreFocus();
  }
}

void Widget::Run(const Handler& handler) {
  // In any other phase handlers are skipped, not postponed.
  if (form_.phase_ != Form::Phase::kLoaded && form_.phase_ != Form::Phase::kUnloading) return;
  // A handler of a modeless form is a command of its own, and a modal form belongs to the command
  // that has shown it.
  std::optional<CommandUnderWay> command;
  // Declared outside the condition so that the command lasts until the error has been reported.
  if (!form_.IsModal()) command.emplace(form_.display_);
  if (const auto failure = CarryOn(handler)) form_.display_.ReportError(*failure);
}

Control::Control(Form& form, Kind kind, TextView name) : Widget(form, kind, name) {
  form.controls_.push_back(this);
}

// Controls end before their form does, and its window must not outlive any of them.
Control::~Control() { Owner().Abandon(); }

bool Control::Visible() const { return Read(control_.visible); }
void Control::SetVisible(bool visible) { Write(control_.visible, visible, Change::kPlace); }
bool Control::Enabled() const { return Read(control_.enabled); }
void Control::SetEnabled(bool enabled) { Write(control_.enabled, enabled, Change::kPlace); }
void Control::SetTabStop(bool stops) { Write(control_.tab_stop, stops, Change::kLook); }

void Control::SetCausesValidation(bool causes) {
  Write(control_.causes_validation, causes, Change::kLook);
}

void Control::SetTakesEnter(bool takes) { Write(control_.takes_enter, takes, Change::kLook); }

void Control::SetFocus() {
  if (CanTakeFocus()) Owner().GiveFocus(*this);
}

bool Control::HasFocus() const { return Owner().ActiveControl() == this; }

Control* Control::Container() const { return Read(control_.container); }
int Control::Page() const { return Read(control_.page); }

// Adds up the offsets of all containers: left 10 in a frame at 200, itself in a frame at 50, gives
// 260. The size stays as it is.
Rect Control::BoundsInForm() const {
  Rect bounds = Bounds();
  for (const Control* outer = Container(); outer != nullptr; outer = outer->Container()) {
    bounds.left += outer->Left();
    bounds.top += outer->Top();
  }
  return bounds;
}

// Climbs the containers, each of which must show the page that holds the next one down. Whether
// the form itself is visible is not asked.
bool Control::IsShowing() const {
  const Control* outer = Container();
  return Visible() && (outer == nullptr || (outer->ShowsPage(Page()) && outer->IsShowing()));
}

bool Control::IsUsable() const {
  return Enabled() && (Container() == nullptr || Container()->IsUsable());
}

bool Control::CanTakeFocus() const { return IsFocusable(GetKind()) && IsShowing() && IsUsable(); }

// This also clears the container and page, so the control counts as lying on the form itself until
// it is placed again.
void Control::Reset() {
  Widget::Reset();
  control_ = {};
}

void Control::Press() { Raise(on_click); }

}  // namespace tarvelo::forms
