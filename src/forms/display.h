// The port to the screen: the windows of forms, the standard boxes and a few measurements.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/look.h"
#include "runtime/error.h"

namespace tarvelo::forms {

class ComboBox;
class Control;
class Form;
class Widget;
enum class Change;

inline constexpr TextView kDefaultTitle = u"Tarvelo";

enum class Buttons { kOk, kOkCancel, kYesNo };
enum class Icon { kNone, kInformation, kQuestion, kWarning, kError };

struct MessageRequest {
  Text text;
  Text title;
  Buttons buttons = Buttons::kOk;
  Icon icon = Icon::kNone;
  bool operator==(const MessageRequest&) const = default;
};

struct InputRequest {
  Text prompt;
  Text title;
  Text initial;
  bool password = false;
  bool operator==(const InputRequest&) const = default;
};

// A form's window. It mirrors the form, and reports what the user does through forms::Input.
class Window {
 public:
  virtual ~Window() = default;

  virtual void Update(const Widget& widget, Change change) = 0;
  // Also brings a visible window to the front.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The last call. From here on the window must leave the form and its controls alone.
  virtual void Close() noexcept = 0;
  // Serves the user until the flag is set, which a handler does.
  virtual void RunModal(const bool& ended) = 0;
  virtual void Focus(const Control& control) = 0;
  virtual void DropDown(const ComboBox& box) = 0;
  // Lets the window follow the pointer until the left button is released.
  virtual void Drag() = 0;
};

// It must outlive the forms on it.
class Display {
 public:
  virtual ~Display() = default;

  void Message(TextView text, TextView title = kDefaultTitle, Icon icon = Icon::kNone);
  // True for Yes and for OK.
  bool AskYesNo(TextView text, TextView title = kDefaultTitle, Icon icon = Icon::kNone);
  bool AskOkCancel(TextView text, TextView title = kDefaultTitle, Icon icon = Icon::kNone);
  // These give nothing when the user cancels.
  std::optional<Text> InputBox(TextView prompt, TextView title = kDefaultTitle,
                               TextView initial = {});
  std::optional<Text> PasswordInputBox(TextView prompt, TextView title = kDefaultTitle,
                                       TextView initial = {});
  // A negative starting colour stands for none.
  virtual std::optional<Color> PickColor(Color start) = 0;
  // Tells the user of an error that has escaped a handler.
  virtual void ReportError(const Error& error);
  // Runs a step and tells the user if it fails. Says whether it succeeded.
  template <class Step>
  bool Attempt(Step&& step) {
    const std::optional<Error> failure = CarryOn(step);
    if (failure) ReportError(*failure);
    return !failure;
  }

  // For work under way: lets the screen be painted and timers run. What the user does meanwhile is
  // thrown away, and other messages wait.
  virtual void DoEvents() = 0;

  virtual Size ScreenSize() = 0;
  virtual double TwipsPerPixel() = 0;
  virtual int TextWidthPixels(TextView text, const Font& font) = 0;
  virtual int ScrollBarWidthPixels() = 0;
  // The average width of the system font's characters.
  virtual int DialogBaseUnitPixels() = 0;
  // The value of a scheme colour such as kButtonFace; any other colour is its own value.
  virtual Color ResolveColor(Color color) = 0;
  virtual std::vector<Text> FontNames() = 0;
  // The title of the window in front, whichever program it belongs to.
  virtual Text ForegroundTitle() = 0;

  // In the order in which they were shown.
  const std::vector<Form*>& VisibleForms() const { return visible_forms_; }
  // The modal form that has the user's attention, or null.
  Form* ModalForm() const;
  // Visible or not.
  bool HasLoadedForms() const { return loaded_forms_ > 0; }

  // A command is under way: a public method, or a handler of a modeless form. Meanwhile the user
  // reaches only the modal forms and the menus that it opens, so that no command starts inside
  // another.
  bool IsBusy() const { return busy_; }
  // Runs the task once the command under way has ended, after those given before, or at once if
  // none is. A failure is reported as a command's is: once, the first of those that ran together.
  void AfterCommand(std::function<void()> task);

 protected:
  // Says whether the answer was Yes or OK.
  virtual bool ShowMessage(const MessageRequest& request) = 0;
  // Shows a form with a prompt and a field.
  virtual std::optional<Text> ShowInput(const InputRequest& request);

 private:
  friend class Form;
  friend class CommandUnderWay;
  friend class CommandMenu;

  virtual std::shared_ptr<Window> OpenWindow(Form& form) = 0;

  int loaded_forms_ = 0;
  std::vector<Form*> visible_forms_;
  // The form that had Activate last. It stays so while a box or another program is in front.
  Form* active_form_ = nullptr;
  bool busy_ = false;
  std::vector<std::function<void()>> after_command_;
};

// Marks a command as under way for a scope. Within one, another scope changes nothing.
class [[nodiscard]] CommandUnderWay {
 public:
  explicit CommandUnderWay(Display& display);
  CommandUnderWay(const CommandUnderWay&) = delete;
  CommandUnderWay& operator=(const CommandUnderWay&) = delete;
  ~CommandUnderWay();

 private:
  Display& display_;
  bool outermost_;
};

// A data file keeps each text on one line of its own, as the characters it was given. Tells the
// user when the text holds a line break or half of a character, which no file can keep that way,
// and says whether it holds neither.
bool AcceptsAsOneLine(Display& display, TextView text, TextView title = u"注意");

// For a menu of Excel's that the command under way shows: the entry that the user chooses carries
// the command on, as a modal form that the command shows does.
class [[nodiscard]] CommandMenu {
 public:
  explicit CommandMenu(Display& display);
  CommandMenu(const CommandMenu&) = delete;
  CommandMenu& operator=(const CommandMenu&) = delete;
  ~CommandMenu() { display_.busy_ = was_busy_; }

 private:
  Display& display_;
  bool was_busy_;
};

}  // namespace tarvelo::forms
