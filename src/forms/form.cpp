// The life of a form: loading, layout, showing, activation and unloading.
#include "forms/form.h"

#include <algorithm>
#include <utility>

#include "runtime/convert.h"
#include "runtime/scope.h"

namespace tarvelo::forms {
namespace {

void SetLayoutText(Control& control, TextView text) {
  switch (control.GetKind()) {
    case Kind::kTextBox:
      return static_cast<TextBox&>(control).SetValue(text);
    case Kind::kPicture:
      return static_cast<Picture&>(control).SetPicture(text);
    default:
      return control.SetCaption(text);
  }
}

}  // namespace

Text IndexedName(TextView name, int index) { return name + (u"(" + ToText(index) + u")"); }

Form::Form(Display& display, TextView name) : Widget(*this, Kind::kForm, name), display_(display) {}

Form::~Form() {
  Abandon();
  extras_.clear();
}

void Form::Load() {
  if (IsLoaded()) return;
  phase_ = Phase::kDesigning;
  ++display_.loaded_forms_;
  ScopeExit undo{[this] { phase_ == Phase::kDesigning ? Discard() : Unload(); }};
  Design();
  phase_ = Phase::kLoaded;
  OnLoad();
  undo.Dismiss();
}

void Form::Unload() {
  if (phase_ != Phase::kLoaded) return;
  phase_ = Phase::kUnloading;
  const ScopeExit discard{[this] { Discard(); }};
  OnUnload();
}

void Form::Show() {
  Load();
  if (IsLoaded()) Appear();
}

void Form::ShowModal() {
  Load();
  if (!IsLoaded()) return;
  if (IsModal()) throw Error(kInvalidArgument, u"フォームは既に表示されています。");
  Form* const behind = display_.active_form_;
  const bool comes_back = behind != nullptr && behind->state_.window_active;

  Withdraw();
  bool ended = false;
  modal_ended_ = &ended;
  {
    const ScopeExit give_up{[&] {
      if (!ended) Hide();
    }};
    Appear();
    if (const auto window = window_; !ended) window->RunModal(ended);
  }

  Form* const next = display_.ModalForm() ? display_.ModalForm() : comes_back ? behind : nullptr;
  const auto& visible = display_.visible_forms_;
  const bool taken = display_.active_form_ != nullptr && display_.active_form_ != next;
  if (!taken && std::ranges::count(visible, next) != 0) next->BecomeActive();
}

void Form::Hide() {
  if (!IsVisible()) return;
  const bool was_active = display_.active_form_ == this;
  Withdraw();
  if (const auto window = window_) window->Hide();
  SetWindowActive(false);
  if (was_active) Run([this] { OnDeactivate(); });
}

bool Form::TakesInput() const {
  const Form* modal = display_.ModalForm();
  return IsVisible() && (modal == nullptr || modal == this);
}

void Form::SetFocus() {
  if (TakesInput() && !state_.window_active) Appear();
}

void Form::DragByFace() {
  if (const auto window = window_; IsVisible()) window->Drag();
}

void Form::Describe(TextView caption, Size inside, const FormOptions& options) {
  SetCaption(caption);
  Resize(inside.width, inside.height);
  Write(state_.options, options, Change::kLook);
}

void Form::Place(std::initializer_list<Placement> rows) { PlaceIn(nullptr, 0, rows); }
void Form::Place(Frame& frame, std::initializer_list<Placement> rows) { PlaceIn(&frame, 0, rows); }

void Form::Place(Tabs& tabs, int page, std::initializer_list<Placement> rows) {
  PlaceIn(&tabs, page, rows);
}

void Form::PlaceIn(Control* container, int page, std::initializer_list<Placement> rows) {
  const auto is_inside = [container](const Control* control) {
    while (control != nullptr && control != container) control = control->Container();
    return control == container;
  };
  for (const Placement& row : rows) {
    Control& control = row.control;
    control.SetBounds(row.bounds);
    if (!row.text.empty()) SetLayoutText(control, row.text);
    if (!row.tip.empty()) control.SetTip(row.tip);
    // The Tab key goes through a container before it goes on to the container's neighbour.
    auto& order = state_.tab_order;
    order.insert(std::find_if(order.rbegin(), order.rend(), is_inside).base(), &control);
    control.control_.container = container;
    control.control_.page = page;
    state_.placed.push_back(&control);
  }
}

void Form::SetTabOrder(const std::vector<Control*>& controls) {
  std::ranges::stable_sort(state_.tab_order, {}, [&](const Control* control) {
    return std::ranges::find(controls, control) - controls.begin();
  });
}

void Form::SetDefaultButton(Button& button) { state_.default_button = &button; }
void Form::SetCancelButton(Button& button) { state_.cancel_button = &button; }

void Form::Appear() {
  if (!window_) window_ = display_.OpenWindow(*this);
  if (!IsVisible()) display_.visible_forms_.push_back(this);
  state_.visible = true;
  const auto window = window_;
  window->Show();
  if (TakesInput() && Options().role != Role::kNotice) BecomeActive();
}

// Takes the form off the display's books, and ends its modal showing.
void Form::Withdraw() noexcept {
  state_.visible = false;
  std::erase(display_.visible_forms_, this);
  if (display_.active_form_ == this) display_.active_form_ = nullptr;
  if (modal_ended_ != nullptr) *std::exchange(modal_ended_, nullptr) = true;
}

void Form::Discard() {
  Abandon();
  Reset();
  state_ = {};
  for (Control* control : controls_) control->Reset();
  for (Extra& extra : extras_) extra.in_use = false;
}

void Form::Abandon() noexcept {
  if (!IsLoaded()) return;
  Withdraw();
  if (const auto window = std::exchange(window_, nullptr)) window->Close();
  phase_ = Phase::kUnloaded;
  --display_.loaded_forms_;
}

void Form::BecomeActive() {
  Form* const previous = display_.active_form_;
  const bool changes = previous != this && Options().role == Role::kForm;
  if (changes) display_.active_form_ = this;
  if (previous != nullptr && previous != this) previous->SetWindowActive(false);
  if (changes && previous != nullptr) previous->Run([previous] { previous->OnDeactivate(); });

  if (IsVisible()) SetWindowActive(true);
  if (IsVisible() && changes) Run([this] { OnActivate(); });
  if (TakesInput()) RestoreFocus();
}

void Form::SetWindowActive(bool active) {
  if (std::exchange(state_.window_active, active) != active) Raise(on_window_active, active);
}

}  // namespace tarvelo::forms
