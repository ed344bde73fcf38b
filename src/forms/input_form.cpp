// The input box: a prompt that grows with its text, a field, OK and Cancel.
#include "forms/input_form.h"

#include <algorithm>

namespace tarvelo::forms {
namespace {

constexpr int kMargin = 150;
constexpr int kPromptWidth = 4350;
constexpr int kLineHeight = 195;
constexpr int kLeastPromptHeight = 900;
constexpr int kButtonLeft = kPromptWidth + 2 * kMargin;
constexpr int kButtonWidth = 1140;
constexpr int kFieldHeight = 300;
// 4650 + 1140 + 150 = 5940 twips, so the margin right of the buttons equals the one left of the
// prompt.
constexpr int kWidth = kButtonLeft + kButtonWidth + kMargin;
constexpr int kLongestPassword = 255;

}  // namespace

InputForm::InputForm(Display& display, InputRequest request)
    : Form(display, u"InputBox"), request_(std::move(request)) {}

// Only the OK handler fills answer_, so any other way of closing returns nothing. An empty field
// confirmed with OK returns an empty text instead.
std::optional<Text> InputForm::Ask() {
  ShowModal();
  return answer_;
}

void InputForm::Design() {
  const int prompt_height = PromptHeight();
  // The least prompt height of 900 puts the field at 1200 and makes the form 1650 high; a taller
  // prompt moves both down.
  const int field_top = prompt_height + 2 * kMargin;
  Describe(request_.title, {kWidth, field_top + kFieldHeight + kMargin}, {.role = Role::kBox});
  Place({
      {Prompt, {kMargin, kMargin, kPromptWidth, prompt_height}, request_.prompt},
      {Answer, {kMargin, field_top, kWidth - 2 * kMargin, kFieldHeight}, request_.initial},
      {OK, {kButtonLeft, kMargin, kButtonWidth, 345}, u"OK"},
      {Cancel, {kButtonLeft, 570, kButtonWidth, 345}, u"キャンセル"},
  });
  // The prompt is the caller's text, so an "&" in it must not become a mnemonic.
  Prompt.Configure({.mnemonic = false});
  Answer.Configure(
      {.password = request_.password, .max_length = request_.password ? kLongestPassword : 0});
  Answer.SelectAll();
  SetDefaultButton(OK);
  SetCancelButton(Cancel);

  OK.on_click = [this] {
    answer_ = Answer.Value();
    Unload();
  };
  Cancel.on_click = [this] { Unload(); };
}

int InputForm::PromptHeight() const {
  // A line breaks before a word that does not fit, so not all of its width can be counted on.
  const int usable = static_cast<int>(0.9 * kPromptWidth / GetDisplay().TwipsPerPixel());
  // The pair is replaced first; otherwise each CR LF would count as two line breaks.
  const Text prompt = ReplaceAll(ReplaceAll(request_.prompt, kCrLf, u"\n"), u"\r", u"\n");
  int lines = 0;
  for (const Text& line : Split(prompt, u"\n")) {
    // An empty line still counts as one. At 15 twips a pixel, usable is 261, so a line of 600
    // pixels counts as 1 + 2 = 3.
    lines += 1 + GetDisplay().TextWidthPixels(line, GetFont()) / usable;
  }
  return std::max(kLeastPromptHeight, lines * kLineHeight);
}

}  // namespace tarvelo::forms
