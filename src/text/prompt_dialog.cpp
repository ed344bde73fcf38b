// The dialog that asks for the answers to prompt tags, and its two uses.
#include "text/prompt_dialog.h"

#include <utility>

#include "core/excel97_input.h"

namespace tarvelo {
namespace {

// Builds a dialog with a label and an answer field for each prompt, stacked above an OK button.
// Ask makes room for the answers and shows the form; the button's handler copies the fields there
// and unloads it, after which Ask returns them. One caller fills the tags of a phrase this way,
// the other asks for the two parts of a new tag.
constexpr int kWidth = 4575;
constexpr int kRowLeft = 120;
constexpr int kRowWidth = 4320;
constexpr int kFirstRowTop = 200;
constexpr int kQuestionHeight = 240;
constexpr int kAnswerHeight = 375;
constexpr int kRowGap = 150;
constexpr int kButtonGap = 300;
constexpr int kButtonHeight = 360;

}  // namespace

// The arrays are sized from the parameter before prompts_ takes its contents, an order set by the
// member declarations. At least one prompt is needed, as Design lays out row 0 unconditionally.
InteractiveForm::InteractiveForm(Session& session, std::vector<Prompt> prompts)
    : Form(session.display, u"InteractiveForm"),
      Label1(*this, u"Label1", 0, static_cast<int>(prompts.size()) - 1),
      Text1(*this, u"Text1", 0, Label1.Last()),
      session_(session),
      prompts_(std::move(prompts)) {}

std::vector<Text> InteractiveForm::Ask() {
  // Must come before ShowModal, because the OK handler writes through at() and does not grow the
  // vector.
  answers_.resize(prompts_.size());
  ShowModal();
  return answers_;
}

void InteractiveForm::Design() {
  // The first row's label starts at 200 and its field at 440, ending at 815, so a second row
  // starts at 965. With one row the button stands at 1115.
  int bottom = DesignRow(0, kFirstRowTop);
  for (int index = 1; index <= Text1.Last(); ++index) bottom = DesignRow(index, bottom + kRowGap);
  Place({{Command1, {1125, bottom + kButtonGap, 2310, kButtonHeight}, u"OK"}});
  Describe(u"インタラクティブ定型文字入力", {kWidth, Command1.Top() + kButtonHeight + kButtonGap},
           {.close_command = false});
  Command1.on_click = [this] { Command1_Click(); };
}

int InteractiveForm::DesignRow(int index, int top) {
  const Prompt& prompt = prompts_.at(index);
  forms::TextBox& field = Text1[index];
  Place({
      {Label1[index], {kRowLeft, top, kRowWidth, kQuestionHeight}, prompt.QuestionText},
      {field, {kRowLeft, top + kQuestionHeight, kRowWidth, kAnswerHeight}, prompt.DefaultText},
  });
  Label1[index].Configure({.mnemonic = false});
  field.Configure({.ime = forms::Ime::kOn});
  field.on_key_down = [this, index](forms::KeyEvent& key) { Text1_KeyDown(index, key); };
  // The handler keeps references to the field and the prompt, so prompts_ must not be changed once
  // the rows exist. Where the input box returns nothing, the field keeps its text.
  field.on_got_focus = [this, &field, &prompt] {
    if (const auto typed = Excel97_InputBox(session_, field.Value(), prompt.QuestionText)) {
      field.SetValue(*typed);
    }
  };
  return field.Top() + kAnswerHeight;
}

void InteractiveForm::Command1_Click() {
  // The answers are taken from the controls before the form is unloaded.
  for (int index = 0; index <= Text1.Last(); ++index) answers_.at(index) = Text1[index].Value();
  Unload();
}

void InteractiveForm::Text1_KeyDown(int index, const forms::KeyEvent& key) {
  if (key.code != forms::kKeyEnter) return;
  // Enter in the last field only moves the focus to OK; it does not close the dialog.
  if (index == Text1.Last()) {
    Command1.SetFocus();
  } else {
    Text1[index + 1].SetFocus();
  }
}

Text Utility_Interactive_Expand(Session& session, TextView text) {
  const PromptedText prompted{text};
  std::vector<Text> answers;
  // Without tags no dialog appears, and Answered gives the text back as it was.
  if (!prompted.Prompts().empty()) answers = InteractiveForm{session, prompted.Prompts()}.Ask();
  session.NowMode = prompted.Answered(answers);
  return session.NowMode;
}

Text Utility_Interactive_Tag_Make(Session& session) {
  InteractiveForm dialog{session,
                         {{u"質問文を入力して下さい。", u"質問文"},
                          {u"上の質問文に対する答えを入力して下さい。", u"初期値"}}};
  const std::vector<Text> answers = dialog.Ask();
  return ToPromptTag({answers[0], answers[1]});
}

}  // namespace tarvelo
