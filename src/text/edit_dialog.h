// The dialog in which one phrase is typed or changed, with buttons that insert its tags.
#pragma once

#include "core/session.h"
#include "forms/form.h"

namespace tarvelo {

class Dialog1 : public forms::Form {
 public:
  static constexpr TextView kPlainCaption = u"文字入力アシストフォーム";
  static constexpr TextView kChangeCaption = u"文字入力アシストフォーム （編集）";
  static constexpr TextView kNewPhraseCaption = u"文字入力アシストフォーム （新規追加）";
  static constexpr TextView kNewLabelCaption = u"文字入力アシストフォーム （新規入力）";

  explicit Dialog1(Session& session) : Form(session.display, u"Dialog1"), session_(session) {}

  // Returns the confirmed text, or "" for Cancel, and leaves it in NowMode too.
  Text Edit(TextView caption, TextView text);

  forms::TextBox Text1{*this, u"Text1"};
  forms::Button Command1{*this, u"Command1"};
  forms::Button Command2{*this, u"Command2"};
  forms::Button Command3{*this, u"Command3"};
  forms::Button OKButton{*this, u"OKButton"};
  forms::Button CancelButton{*this, u"CancelButton"};

 private:
  void Design() override;
  void OnActivate() override { Text1.SetFocus(); }
  void Text1_GotFocus();
  void Close(Text result);

  Session& session_;
};

// These ask for a tag, put it in the place of the field's selection and give the field the focus.
void InsertPromptTag(Session& session, forms::TextBox& field);
void InsertColorTag(Session& session, forms::TextBox& field);

// Shift and Enter, which confirms a typed phrase.
bool IsConfirmKey(const forms::KeyEvent& key);

}  // namespace tarvelo
