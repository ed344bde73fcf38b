// The standard boxes in terms of the few that a display provides.
#include "forms/display.h"

#include <utility>

#include "forms/input_form.h"
#include "runtime/text_file.h"

namespace tarvelo::forms {

void Display::Message(TextView text, TextView title, Icon icon) {
  ShowMessage({Text{text}, Text{title}, Buttons::kOk, icon});
}

bool Display::AskYesNo(TextView text, TextView title, Icon icon) {
  return ShowMessage({Text{text}, Text{title}, Buttons::kYesNo, icon});
}

bool Display::AskOkCancel(TextView text, TextView title, Icon icon) {
  return ShowMessage({Text{text}, Text{title}, Buttons::kOkCancel, icon});
}

std::optional<Text> Display::InputBox(TextView prompt, TextView title, TextView initial) {
  return ShowInput({Text{prompt}, Text{title}, Text{initial}});
}

std::optional<Text> Display::PasswordInputBox(TextView prompt, TextView title, TextView initial) {
  return ShowInput({Text{prompt}, Text{title}, Text{initial}, true});
}

void Display::ReportError(const Error& error) {
  Message(NamingTheFile(error.Description(), error), u"エラー", Icon::kError);
}

Form* Display::ModalForm() const {
  Form* latest = nullptr;
  for (Form* form : visible_forms_) {
    if (form->IsModal()) latest = form;
  }
  return latest;
}

std::optional<Text> Display::ShowInput(const InputRequest& request) {
  return InputForm{*this, request}.Ask();
}

void Display::AfterCommand(std::function<void()> task) {
  if (busy_) {
    after_command_.push_back(std::move(task));
  } else {
    Attempt(task);
  }
}

CommandUnderWay::CommandUnderWay(Display& display)
    : display_(display), outermost_(!std::exchange(display.busy_, true)) {}

CommandUnderWay::~CommandUnderWay() {
  if (!outermost_) return;
  display_.busy_ = false;
  FirstError failures;
  for (const auto& task : std::exchange(display_.after_command_, {})) failures.CarryOn(task);
  if (failures.Get()) CarryOn([&] { display_.ReportError(*failures.Get()); });
}

CommandMenu::CommandMenu(Display& display)
    : display_(display), was_busy_(std::exchange(display.busy_, false)) {}

bool AcceptsAsOneLine(Display& display, TextView text, TextView title) {
  std::optional<Error> refusal;
  if (HoldsLineBreak(text)) {
    refusal = LineBreakError(text);
  } else if (HoldsHalfCharacter(text)) {
    refusal = HalfCharacterError(text);
  }
  if (!refusal) return true;
  display.Message(refusal->Description(), title);
  return false;
}

}  // namespace tarvelo::forms
