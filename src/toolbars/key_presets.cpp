// Registering and recalling function keys, with everything that is said about it.
#include "toolbars/key_presets.h"

#include "attributes/function_keys.h"
#include "runtime/convert.h"
#include "toolbars/key_list_dialog.h"
#include "toolbars/preset_list.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// In these texts "#" stands for the number of the key.
constexpr TextView kNothingToRecall =
    u"現在[ F # ]キー に登録されているデータがありません。\r\n"
    u"\r\n"
    u"【使い方】\r\n"
    u"手順① リスト一覧より一発で呼出したい属性名を選びます。\r\n"
    u"手順② [Shift]キーを押しながら[ F # ]キー を押します。\r\n"
    u"\r\n"
    u"これで[ F # ]キー で呼出せます。";

constexpr TextView kHowToRegister =
    u"　⇒ ライン属性が登録されていません。\r\n"
    u"\r\n"
    u"【登録方法】\r\n"
    u"手順①\r\n"
    u"　◆このツールバーの『ライン属性リスト』の中から登録したい名前を選ぶ。\r\n"
    u"\r\n"
    u"手順②\r\n"
    u"　◆このボックスを右クリックする。\r\n"
    u"　　　　又は、\r\n"
    u"　◆[Shift]キーを押しながら、このボックスを左クリックする。\r\n"
    u"　　　　又は、\r\n"
    u"　◆[Shift]キーを押しながら[F #] キーを押す。\r\n"
    u"\r\n"
    u"以上の操作で、このボックス　又は、ファンクションキー[F #]に\r\n"
    u"ライン属性が登録されます。";

constexpr TextView kHowToRecall =
    u"【呼出し方】\r\n"
    u"　◆このボックスを左クリックする。\r\n"
    u"　　　　又は、\r\n"
    u"　◆[F #] キーを押す。\r\n"
    u"\r\n"
    u"以上の操作で登録されているライン属性を呼出す事が出来ます。";

// Replaces each "#" in the text it is given, so preset names are joined on afterwards and a "#" in
// a name stays as it is.
Text ForKey(TextView text, int key) { return ReplaceAll(text, u"#", ToText(key)); }
Text Title(TextView subject, int key) { return subject + ForKey(u" - F # キー", key); }
Text Bracketed(TextView name) { return u"【 " + name + u" 】"; }

// With five entries, positions 0 to 4 are listed. A stored position can fall outside when the list
// has become shorter since.
bool IsListed(const forms::ComboBox& list, int position) {
  return position != kFreeKey && position >= 0 && position < list.Count();
}

void OfferKeyList(Session& session, TextView reason, TextView title) {
  const Text question =
      reason +
      u"\r\n\r\n全登録データは[Home]キーで閲覧出来ます。\r\n\r\n全登録データを表示しますか？";
  if (session.display.AskYesNo(question, title)) ShowKeyList(session);
}

// True if no key other than except_key holds the position. The key being registered is left out,
// so that pressing it again for its own entry reaches the "already registered" answer in
// RegisterSelected and not the one for a duplicate on another key.
bool Zokusei_FKeyIndexFree(Session& session, int position, int except_key) {
  for (int key = 1; key <= kFunctionKeyCount; ++key) {
    if (key != except_key && FKeyList_Read(session, key) == position) return false;
  }
  return true;
}

// The order of the cases counts. A position held by another key is turned away first, so that one
// entry does not get onto two keys. Then a free key, or one whose position is no longer in the
// list, is written without asking. A key that already holds the same name is only reported, and
// any other is overwritten after a yes.
void RegisterSelected(Session& session, const forms::ComboBox& list, int key) {
  const int16_t position = ToInt16(list.Index());
  const int16_t held = FKeyList_Read(session, key);
  const Text name = Bracketed(list.Value());
  const Text held_name = Bracketed(list.Item(held));

  if (!Zokusei_FKeyIndexFree(session, position, key)) {
    OfferKeyList(session,
                 u"リスト先頭から " + ToText(position + 1) + u" 行目は、既に登録されています。",
                 Title(u"重複", key));
  } else if (!IsListed(list, held)) {
    FKeyList_Write(session, key, position);
    session.display.Message(ForKey(u"[ F # ]キー に ", key) + name + u" を登録しました。",
                            Title(u"登録完了", key));
  } else if (name == held_name) {
    OfferKeyList(session, u"すでに " + name + u" は登録されています。", Title(u"重複", key));
  } else if (session.display.AskYesNo(held_name + u" が登録されています。\r\n\r\n" + name +
                                          u" に上書きしても良いですか？",
                                      ForKey(u"上書き確認 - F# キー", key))) {
    FKeyList_Write(session, key, position);
  }
}

}  // namespace

// The stored position is checked against the present list before it is used. A free key leads to
// the instructions and the offer of the key list, a listed position selects its preset, and one
// outside the list is reported and cleared, so that the next press finds a free key.
void Zokusei_FKeyRecall(Session& session, int key) {
  const int16_t held = FKeyList_Read(session, key);
  if (held == kFreeKey) {
    OfferKeyList(session, ForKey(kNothingToRecall, key), Title(u"登録データなし", key));
  } else if (IsListed(ToolbarInUse(session).Combo1, held)) {
    SelectPreset(session, held);
  } else {
    session.display.Message(u"登録した時と比べ属性リストが変更されています。",
                            Title(u"呼出しエラー", key));
    FKeyList_Clear(session, key);
  }
}

void Zokusei_FKeyRegister(Session& session, int key) {
  const forms::ComboBox& list = ToolbarInUse(session).Combo1;
  // Turns away both the by-hand entry and an empty selection, so that RegisterSelected starts from
  // an actual position in the list.
  if (list.Value() == kByHandEntry || list.Index() == forms::kNoItem) {
    session.display.Message(u"リスト値「任意」は登録出来ません。", Title(u"登録不可", key));
    return;
  }
  RegisterSelected(session, list, key);
  // Runs whichever way RegisterSelected ended, as that does not report whether it wrote anything.
  FKeyLabels_Refresh(session);
}

KeyHelp FunctionKeyHelp(Session& session, int key) {
  const Text title = ForKey(u"ファンクションキー[F #] 登録情報", key);
  const int16_t held = FKeyList_Read(session, key);
  if (held == kFreeKey) return {title, ForKey(kHowToRegister, key)};
  const Text name = ToolbarInUse(session).Combo1.Item(held);
  return {title,
          u"【現在登録されている属性名】\r\n　⇒ " + name + u"\r\n\r\n" + ForKey(kHowToRecall, key)};
}

}  // namespace tarvelo
