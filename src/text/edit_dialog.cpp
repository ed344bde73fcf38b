// The dialog in which one phrase is typed or changed, with buttons that insert its tags.
#include "text/edit_dialog.h"

#include <utility>

#include "core/excel97_input.h"
#include "drawing/tags.h"
#include "text/prompt_dialog.h"

namespace tarvelo {
namespace {

void InsertTag(forms::TextBox& field, TextView tag) {
  field.ReplaceSelection(tag);
  field.SetFocus();
}

}  // namespace

Text Dialog1::Edit(TextView caption, TextView text) {
  SetCaption(caption);
  Text1.SetValue(text);
  ShowModal();
  return session_.NowMode;
}

void Dialog1::Design() {
  Describe(kPlainCaption, {7935, 1320}, {.close_command = false});
  Place({
      {Text1, {255, 765, 6150, 345}},
      {Command1, {285, 225, 2010, 405}, u"改行タグ挿入"},
      {Command2, {2310, 225, 2010, 405}, u"置換タグ挿入"},
      {Command3, {4335, 225, 2010, 405}, u"配色タグ挿入"},
      {OKButton, {6570, 180, 1215, 375}, u"OK"},
      {CancelButton, {6570, 750, 1215, 375}, u"ｷｬﾝｾﾙ"},
  });
  Text1.Configure({.ime = forms::Ime::kOn});

  Text1.on_got_focus = [this] { Text1_GotFocus(); };
  Text1.on_key_down = [this](forms::KeyEvent& key) {
    if (IsConfirmKey(key)) Close(Text1.Value());
  };
  Command1.on_click = [this] { InsertTag(Text1, u"<BR>"); };
  Command2.on_click = [this] { InsertPromptTag(session_, Text1); };
  Command3.on_click = [this] { InsertColorTag(session_, Text1); };
  OKButton.on_click = [this] { Close(Text1.Value()); };
  CancelButton.on_click = [this] { Close(u""); };
}

void Dialog1::Text1_GotFocus() {
  if (const auto typed = Excel97_InputBox(session_, Text1.Value(), u"こちらから入力して下さい。")) {
    Text1.SetValue(*typed);
  }
}

void Dialog1::Close(Text result) {
  session_.NowMode = std::move(result);
  Unload();
}

void InsertPromptTag(Session& session, forms::TextBox& field) {
  InsertTag(field, Utility_Interactive_Tag_Make(session));
}

void InsertColorTag(Session& session, forms::TextBox& field) {
  if (const auto color = session.display.PickColor(forms::kBlack)) {
    field.ReplaceSelection(Utility_Color_To_Tag(*color));
  }
  field.SetFocus();
}

bool IsConfirmKey(const forms::KeyEvent& key) {
  return key.code == forms::kKeyEnter && key.shift == forms::kShift;
}

}  // namespace tarvelo
