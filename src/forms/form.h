// A form: its controls, their layout, and the rules by which it loads, shows and closes.
// See docs/forms.md for an example.
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "forms/controls.h"
#include "forms/display.h"
#include "forms/lists.h"
#include "forms/tree.h"

namespace tarvelo::forms {

enum class WindowFrame { kDialog, kToolWindow, kBorderOnly, kNone };

enum class Role {
  kForm,
  // Like a message box, it comes and goes without any form's Activate or Deactivate.
  kBox,
  // It only informs, and never takes the focus.
  kNotice
};

struct FormOptions {
  WindowFrame frame = WindowFrame::kDialog;
  // Without it the user can leave only through the form's own controls.
  bool close_command = true;
  bool topmost = false;
  Role role = Role::kForm;
  bool operator==(const FormOptions&) const = default;
};

// One row of a layout table.
struct Placement {
  Control& control;
  Rect bounds;
  // The caption; for a text box its text, and for a picture the picture's name.
  TextView text = {};
  TextView tip = {};
};

class Form : public Widget {
 public:
  ~Form() override;

  // Runs Design and OnLoad unless the form is loaded. If they fail the form is unloaded again,
  // through OnUnload, and the error goes to the caller.
  void Load();
  // Runs OnUnload, closes the window and resets the controls.
  void Unload();
  void Show();
  // Returns once the form is hidden or unloaded and the handler that did it has ended.
  void ShowModal();
  void Hide();

  // These three do not load the form.
  bool IsLoaded() const { return phase_ != Phase::kUnloaded; }
  bool IsVisible() const { return state_.visible; }
  bool IsModal() const { return modal_ended_ != nullptr; }
  // Visible, and not behind a modal form.
  bool TakesInput() const;

  const FormOptions& Options() const { return Read(state_.options); }
  // A form opens in the middle of the screen unless it has been moved.
  bool IsPositioned() const { return Read(state_.positioned); }
  // Makes a visible form the active window.
  void SetFocus();
  // For a mouse handler: moves the window with the pointer, and returns when it is dropped.
  void DragByFace();

  Control* ActiveControl() const { return Read(state_.focus); }
  // Moves the focus as the Tab key does, validation included.
  void FocusNext(bool backwards = false);
  Button* DefaultButton() const { return Read(state_.default_button); }

  // The placed controls, from the back to the front.
  const std::vector<Control*>& Placed() const { return Read(state_.placed); }
  const std::vector<Control*>& TabOrder() const { return Read(state_.tab_order); }
  // Every control, placed or not.
  const std::vector<Control*>& Controls() const { return Read(controls_); }

  Display& GetDisplay() const { return display_; }
  // Null until the loaded form is first shown.
  std::shared_ptr<Window> GetWindow() const { return window_; }

  // The window has become, or ceased to be, the active one, for whatever reason.
  std::function<void(bool active)> on_window_active;
  // The wheel has turned, away from the user for a positive number.
  std::function<void(int delta)> on_wheel;

 protected:
  Form(Display& display, TextView name);

  // Lays the form out and connects its handlers, at every load. No event is raised meanwhile.
  virtual void Design() = 0;
  virtual void OnLoad() {}
  virtual void OnUnload() {}
  // On showing, and on a change between our own forms.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // The user has chosen the window's Close command.
  virtual void OnCloseCommand() { Unload(); }

  void Describe(TextView caption, Size inside, const FormOptions& options = {});
  // The order of placing is the order of the Tab key, and later controls lie over earlier ones.
  // A container has to be placed before what it holds.
  void Place(std::initializer_list<Placement> rows);
  void Place(Frame& frame, std::initializer_list<Placement> rows);
  void Place(Tabs& tabs, int page, std::initializer_list<Placement> rows);
  // Puts these first, in this order.
  void SetTabOrder(const std::vector<Control*>& controls);
  // The buttons that Enter and Escape press.
  void SetDefaultButton(Button& button);
  void SetCancelButton(Button& button);
  // Makes Enter move on from the control as Tab does.
  void LeaveWithEnter(Control& control);

  // For Design: a control that needs no member, such as a fixed label.
  template <class T = Label>
  T& Add(TextView name = {}) {
    for (Extra& extra : extras_) {
      T* spare = extra.in_use ? nullptr : dynamic_cast<T*>(extra.control.get());
      if (spare == nullptr || spare->Name() != name) continue;
      extra.in_use = true;
      return *spare;
    }
    extras_.push_back({std::make_unique<T>(*this, name), true});
    return static_cast<T&>(*extras_.back().control);
  }

 private:
  friend class Control;
  friend class Input;
  friend class Widget;

  enum class Phase { kUnloaded, kDesigning, kLoaded, kUnloading };

  struct State {
    FormOptions options;
    bool positioned = false;
    bool visible = false;
    bool window_active = false;
    std::vector<Control*> placed;
    std::vector<Control*> tab_order;
    Control* focus = nullptr;
    Button* default_button = nullptr;
    Button* cancel_button = nullptr;
  };

  // Kept over an unload, since one of its handlers may be running, and used again by the next load.
  struct Extra {
    std::unique_ptr<Control> control;
    bool in_use = false;
  };

  void PlaceIn(Control* container, int page, std::initializer_list<Placement> rows);
  void Appear();
  void Withdraw() noexcept;
  void Discard();
  void Abandon() noexcept;
  void BecomeActive();
  void SetWindowActive(bool active);

  void GiveFocus(Control& control);
  void RestoreFocus();
  bool RequestFocus(Control& control);
  Control* NextTabStop(const Control* from, bool backwards) const;

  Display& display_;
  Phase phase_ = Phase::kUnloaded;
  State state_;
  std::shared_ptr<Window> window_;
  // The flag that ends the innermost ShowModal.
  bool* modal_ended_ = nullptr;
  bool validating_ = false;
  std::vector<Control*> controls_;
  std::vector<Extra> extras_;
};

// "Name(index)".
Text IndexedName(TextView name, int index);

// Controls of one kind with the indexes `first` to `last`.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, TextView name, int first, int last) : first_(first) {
    for (int index = first; index <= last; ++index) {
      controls_.emplace_back(form, IndexedName(name, index));
    }
  }

  int First() const { return first_; }
  int Last() const { return first_ + static_cast<int>(controls_.size()) - 1; }

  T& operator[](int index) { return controls_[Offset(index)]; }
  const T& operator[](int index) const { return controls_[Offset(index)]; }

  auto begin() { return controls_.begin(); }
  auto end() { return controls_.end(); }
  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

 private:
  size_t Offset(int index) const {
    if (index < First() || index > Last()) throw Error(kSubscriptOutOfRange);
    return static_cast<size_t>(index - first_);
  }

  int first_;
  std::deque<T> controls_;
};

}  // namespace tarvelo::forms
