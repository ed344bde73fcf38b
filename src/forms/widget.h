// What forms and controls have in common, and what all controls have.
#pragma once

#include <optional>

#include "forms/events.h"
#include "forms/look.h"

namespace tarvelo::forms {

class Form;
class Input;

enum class Kind {
  kForm,
  kLabel,
  kTextBox,
  kButton,
  kCheckBox,
  kOptionButton,
  kFrame,
  kListBox,
  kComboBox,
  kTabs,
  kUpDown,
  kSlider,
  kProgressBar,
  kTree,
  kPicture,
  kLine,
  kShape,
  kTimer
};

// Which side of a widget its window has to look at again.
enum class Change {
  kLook,   // caption, colours, font, picture and options
  kPlace,  // bounds, and whether it is visible and enabled
  kItems,  // the rows of a list or the nodes of a tree
  kValue,  // text, tick, position or selection
  kTip
};

// Reading or setting any property loads the form first.
class Widget {
 public:
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  Kind GetKind() const { return kind_; }
  const Text& Name() const { return name_; }
  Form& Owner() const { return form_; }

  // "&" marks the mnemonic, and "&&" stands for the sign itself.
  const Text& Caption() const;
  void SetCaption(TextView caption);

  // A control's place in its container; a form's place on the screen and the size of its inside.
  Rect Bounds() const;
  void SetBounds(const Rect& bounds);
  int Left() const { return Bounds().left; }
  int Top() const { return Bounds().top; }
  int Width() const { return Bounds().width; }
  int Height() const { return Bounds().height; }
  void Move(int left, int top);
  void Resize(int width, int height);

  Color BackColor() const;
  void SetBackColor(Color color);
  // The colour of the text, of a line, or of a shape's outline.
  Color ForeColor() const;
  void SetForeColor(Color color);

  // A control without a font of its own has the form's.
  Font GetFont() const;
  void SetFont(const Font& font);
  void SetFontSize(float points);

  const Tip& GetTip() const;
  void SetTip(TextView text);
  void SetTip(const Tip& tip);

  Handler on_click;
  Handler on_double_click;
  MouseHandler on_mouse_down;
  MouseHandler on_mouse_up;
  MouseHandler on_mouse_move;
  // A form's key handlers see every key before the control with the focus does.
  KeyHandler on_key_down;
  KeyHandler on_key_up;
  CharacterHandler on_key_press;

 protected:
  Widget(Form& form, Kind kind, TextView name);

  // Forgets all properties. The handlers stay.
  virtual void Reset();
  void Touch() const;
  void Changed(Change change);

  template <class T>
  const T& Read(const T& property) const {
    Touch();
    return property;
  }

  // Says whether the property has changed.
  template <class T>
  bool Write(T& property, T value, Change change) {
    Touch();
    if (property == value) return false;
    property = std::move(value);
    Changed(change);
    return true;
  }

  // Runs a handler and shows an error that escapes it. The handler is taken by value because it
  // may unload and reload its form, which assigns it anew.
  template <class... Parameters, class... Arguments>
  void Raise(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
    if (handler) Run([&] { handler(arguments...); });
  }
  void Run(const Handler& handler);

 private:
  friend class Form;
  friend class Input;

  struct State {
    Text caption;
    Rect bounds;
    Color back_color = kNoColor;
    Color fore_color = kNoColor;
    std::optional<Font> font;
    Tip tip;
  };

  Form& form_;
  Kind kind_;
  Text name_;
  State common_;
};

class Control : public Widget {
 public:
  ~Control() override;

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Whether the Tab key stops here.
  void SetTabStop(bool stops);
  // Off for a button, such as Cancel, that may be reached from a field with a refused entry.
  void SetCausesValidation(bool causes);
  // For a control whose own handlers give Enter a meaning: Enter then does not press the
  // form's default button.
  bool TakesEnter() const { return Read(control_.takes_enter); }
  void SetTakesEnter(bool takes);

  // Does not validate, and does nothing for a control that cannot take the focus.
  void SetFocus();
  bool HasFocus() const;

  // The frame or tab control that holds it, and its page in the latter; null on the form itself.
  Control* Container() const;
  int Page() const;
  Rect BoundsInForm() const;
  // These take the containers into account, and which of their pages is in front.
  bool IsShowing() const;
  bool IsUsable() const;
  bool CanTakeFocus() const;

  Handler on_got_focus;
  Handler on_lost_focus;
  // Runs before the user moves the focus to another control of the form; false holds it here.
  std::function<bool()> on_validate;

 protected:
  Control(Form& form, Kind kind, TextView name);
  void Reset() override;

 private:
  friend class Form;
  friend class Input;

  struct State {
    bool visible = true;
    bool enabled = true;
    bool tab_stop = true;
    bool causes_validation = true;
    bool takes_enter = false;
    Control* container = nullptr;
    int page = 0;
  };

  virtual bool ShowsPage(int /*page*/) const { return true; }
  // What a click, the space bar or the mnemonic does.
  virtual void Press();

  State control_;
};

// A control with a state of its own, which is forgotten with the rest when the form unloads.
template <class OwnState, class Base = Control>
class WithState : public Base {
 protected:
  WithState(Form& form, Kind kind, TextView name) : Base(form, kind, name) {}

  void Reset() override {
    Base::Reset();
    state_ = OwnState{};
  }

  OwnState state_;
};

}  // namespace tarvelo::forms
