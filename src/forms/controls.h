// The controls other than lists and trees.
#pragma once

#include <vector>

#include "forms/widget.h"

namespace tarvelo::forms {

struct LabelOptions {
  Align align = Align::kLeft;
  Border border = Border::kNone;
  // Off for a label that shows data, in which "&" is just a character.
  bool mnemonic = true;
  // For a link.
  bool hand_pointer = false;
  // Its caption, one line that stays the same, can be seen through the labels that lie over it.
  bool shows_through = false;
  bool operator==(const LabelOptions&) const = default;
};

// Wraps its caption. Its mnemonic moves the focus to the control after it.
class Label : public WithState<LabelOptions> {
 public:
  Label(Form& form, TextView name) : WithState(form, Kind::kLabel, name) {}

  const LabelOptions& Options() const { return Read(state_); }
  void Configure(const LabelOptions& options) { Write(state_, options, Change::kLook); }
};

// What happens to the Japanese input method when a field takes the focus.
enum class Ime { kUnchanged, kOn, kOff, kDisabled };

struct TextBoxOptions {
  bool multi_line = false;
  bool scroll_bar = false;
  // The user can select the text but not change it.
  bool locked = false;
  bool password = false;
  // The most characters that the user can enter; 0 for no limit.
  int max_length = 0;
  Align align = Align::kLeft;
  Ime ime = Ime::kUnchanged;
  bool operator==(const TextBoxOptions&) const = default;
};

struct Selection {
  int start = 0;
  int length = 0;
  bool operator==(const Selection&) const = default;
};

struct TextBoxState {
  TextBoxOptions options;
  Text value;
  Selection selection;
};

class TextBox : public WithState<TextBoxState> {
 public:
  TextBox(Form& form, TextView name) : WithState(form, Kind::kTextBox, name) {}

  const TextBoxOptions& Options() const { return Read(state_.options); }
  void Configure(const TextBoxOptions& options) { Write(state_.options, options, Change::kLook); }

  Text Value() const { return Read(state_.value); }
  // A new text puts the caret at its start.
  void SetValue(TextView value);

  Selection GetSelection() const { return Read(state_.selection); }
  void Select(int start, int length = 0);
  void SelectAll();
  // Leaves the caret behind the new text.
  void ReplaceSelection(TextView text);

  Handler on_change;

 private:
  friend class Input;
  void Edit(Text value, Selection selection);
};

struct ButtonState {
  PictureSource picture;
  bool button_like = false;
  bool value = false;
};

// The face of a button can show a picture above its caption, and a colour.
class ButtonBase : public WithState<ButtonState> {
 public:
  const PictureSource& GetPicture() const { return Read(state_.picture); }
  // A built-in picture; it also makes a check box or option button-like.
  void SetPicture(TextView name);
  bool IsButtonLike() const;

 protected:
  using WithState::WithState;
};

class Button : public ButtonBase {
 public:
  Button(Form& form, TextView name) : ButtonBase(form, Kind::kButton, name) {}
};

// A check box or option. Every change of its value raises Click, except an option's going off.
class Toggle : public ButtonBase {
 public:
  bool Value() const { return Read(state_.value); }
  virtual void SetValue(bool value) = 0;
  // Draws it as a button that stays down while it is on.
  void MakeButtonLike() { Write(state_.button_like, true, Change::kLook); }

 protected:
  using ButtonBase::ButtonBase;
};

class CheckBox : public Toggle {
 public:
  CheckBox(Form& form, TextView name) : Toggle(form, Kind::kCheckBox, name) {}
  void SetValue(bool value) override;

 private:
  void Press() override { SetValue(!Value()); }
};

// The options of one container, or of one page, exclude each other.
class OptionButton : public Toggle {
 public:
  OptionButton(Form& form, TextView name) : Toggle(form, Kind::kOptionButton, name) {}
  void SetValue(bool value) override;
  // In the order of the Tab key, this one included.
  std::vector<OptionButton*> Group() const;

 private:
  void Press() override { SetValue(true); }
};

struct FrameState {
  bool outlined = true;
};

class Frame : public WithState<FrameState> {
 public:
  Frame(Form& form, TextView name) : WithState(form, Kind::kFrame, name) {}

  bool IsOutlined() const { return Read(state_.outlined); }
  // For a frame that only groups.
  void RemoveOutline() { Write(state_.outlined, false, Change::kLook); }
};

struct TabPage {
  Text caption;
  bool visible = true;
  bool operator==(const TabPage&) const = default;
};

struct TabsState {
  std::vector<TabPage> pages;
  int current = 0;
};

// The tabs share its width evenly. Controls on its pages are placed from its own top left corner,
// so they start below kRowHeight. Every change of the page raises Click.
class Tabs : public WithState<TabsState> {
 public:
  static constexpr int kRowHeight = 300;

  Tabs(Form& form, TextView name) : WithState(form, Kind::kTabs, name) {}

  const std::vector<TabPage>& Pages() const { return Read(state_.pages); }
  void SetPages(const std::vector<Text>& captions);
  // Hiding the page in front brings the first visible one forward.
  void SetPageVisible(int page, bool visible);

  int Current() const { return Read(state_.current); }
  void SetCurrent(int page);

 private:
  bool ShowsPage(int page) const override { return page == Current(); }
  void RequirePage(int page) const;
};

// A pair of arrows, one above the other.
class UpDown : public Control {
 public:
  UpDown(Form& form, TextView name) : Control(form, Kind::kUpDown, name) {}

  Handler on_up;
  Handler on_down;
};

struct GaugeState {
  int min = 0;
  int max = 100;
  int value = 0;
};

// A value within a range. One outside the range is clamped.
class Gauge : public WithState<GaugeState> {
 public:
  int Min() const { return Read(state_.min); }
  int Max() const { return Read(state_.max); }
  // A maximum below the minimum counts as the minimum.
  void SetRange(int min, int max);
  int Value() const { return Read(state_.value); }
  void SetValue(int value);

  Handler on_change;

 protected:
  using WithState::WithState;
};

class Slider : public Gauge {
 public:
  Slider(Form& form, TextView name) : Gauge(form, Kind::kSlider, name) {}
};

class ProgressBar : public Gauge {
 public:
  ProgressBar(Form& form, TextView name) : Gauge(form, Kind::kProgressBar, name) {}
};

struct PictureOptions {
  // Fills the control; otherwise the picture has its own size and is centred.
  bool stretch = false;
  Border border = Border::kNone;
  bool operator==(const PictureOptions&) const = default;
};

struct PictureState {
  PictureOptions options;
  PictureSource picture;
};

// An image, or with only a background colour a swatch.
class Picture : public WithState<PictureState> {
 public:
  Picture(Form& form, TextView name) : WithState(form, Kind::kPicture, name) {}

  const PictureOptions& Options() const { return Read(state_.options); }
  void Configure(const PictureOptions& options) { Write(state_.options, options, Change::kLook); }

  const PictureSource& GetPicture() const { return Read(state_.picture); }
  // A built-in picture, or none for an empty name.
  void SetPicture(TextView name);
  // A file that cannot be read shows as no picture.
  void SetPictureFile(TextView path);
};

// Runs from the top left corner of its bounds to the bottom right one.
class Line : public Control {
 public:
  Line(Form& form, TextView name) : Control(form, Kind::kLine, name) {}

  static constexpr Rect Between(Point from, Point to) {
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }
};

// A rectangle, outlined in its fore colour and filled with its back colour.
class Shape : public Control {
 public:
  Shape(Form& form, TextView name) : Control(form, Kind::kShape, name) {}
};

struct TimerState {
  int interval_ms = 0;
};

// Needs no place in the layout. It ticks from the form's first showing until it is unloaded.
class Timer : public WithState<TimerState> {
 public:
  Timer(Form& form, TextView name) : WithState(form, Kind::kTimer, name) {}

  // 0 while it is stopped.
  int IntervalMs() const { return Read(state_.interval_ms); }
  // Starts the interval afresh if it is running.
  void Start(int interval_ms);
  void Stop() { Write(state_.interval_ms, 0, Change::kValue); }

  Handler on_tick;
};

}  // namespace tarvelo::forms
