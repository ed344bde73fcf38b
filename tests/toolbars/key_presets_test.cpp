// Presets on the function keys: registering, recalling, the balloon and the list of keys.
#include "forms/input.h"
#include "support/failing_calls.h"
#include "toolbar_fixture.h"
#include "toolbars/key_list_dialog.h"

namespace tarvelo::test {
namespace {

using forms::Buttons;
using forms::kShift;
using testing::ElementsAre;
using testing::IsEmpty;

const Text kListOffer =
    u"\r\n\r\n全登録データは[Home]キーで閲覧出来ます。\r\n\r\n全登録データを表示しますか？";

class KeyPresets : public EitherStyle {
 protected:
  void SetUp() override { Start(); }
  // Relies on the key codes of F1 to F12 being consecutive: F12 is kKeyF1 + 11.
  void PressF(int key, int shift = 0) { user::Press(Bar(), forms::kKeyF1 + key - 1, shift); }
  // The preset's position in the list, counted from 0, or 999 for a key that holds nothing.
  int Held(int key) { return FKeyList_Read(session, key); }

  // To be called before the key or click that opens the list, because a modal dialog returns
  // control only after it has been closed.
  void ExpectKeyList() {
    display.WhenModal<IppatsuList>([](IppatsuList& list) { user::Click(list.Command1); });
  }
};
IN_BOTH_STYLES(KeyPresets);

TEST_P(KeyPresets, AreRegisteredAndRecalledByKeyOrByBox) {
  PressF(12, kShift);
  user::Choose(Bar().Combo1, u"赤");
  user::RightClick(Bar().FKey[3]);
  user::Choose(Bar().Combo1, u"緑");
  user::Click(Bar().FKey[4], forms::kCtrl);
  user::Click(Bar().FKey[5], kShift);
  // Shift with the key, a right click and Shift with a click each register. Ctrl with a click does
  // not, which leaves F4 at 999.
  EXPECT_THAT((std::vector{Held(12), Held(3), Held(4), Held(5)}), ElementsAre(2, 0, 999, 1));
  EXPECT_EQ(display.messages.at(0),
            Said(u"[ F 12 ]キー に 【 青 】 を登録しました。", u"登録完了 - F 12 キー"));
  EXPECT_EQ(Bar().FKey[3].BackColor(), 0xFF);
  EXPECT_EQ(Bar().FKey[4].BackColor(), forms::kNoColor);

  // With Ctrl added, Shift no longer registers: the key recalls blue, whose weight is 3, although
  // green was chosen last.
  PressF(12, kShift | forms::kCtrl);
  EXPECT_EQ(Stored(keys::LineWeight), u"3");
  user::Click(Bar().FKey[3]);
  EXPECT_EQ(Stored(keys::LineWeight), u"1");
}

TEST_P(KeyPresets, RegisteringAsksWhenSomethingIsInTheWay) {
  FKeyList_Write(session, 7, 2);
  display.Answer(false);
  PressF(5, kShift);
  display.Answer(true);
  ExpectKeyList();
  PressF(7, kShift);
  user::Choose(Bar().Combo1, u"赤");
  for (const bool overwrite : {false, true}) {
    display.Answer(overwrite);
    PressF(7, kShift);
    EXPECT_EQ(Held(7), overwrite ? 0 : 2);
  }
  // A change by hand leaves no preset chosen, so there is nothing that F5 could hold.
  user::Click(Bar().Check3);
  PressF(5, kShift);

  const auto overwriting =
      Said(u"【 青 】 が登録されています。\r\n\r\n【 赤 】 に上書きしても良いですか？",
           u"上書き確認 - F7 キー", Buttons::kYesNo);
  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"リスト先頭から 3 行目は、既に登録されています。" + kListOffer,
                               u"重複 - F 5 キー", Buttons::kYesNo),
                          Said(u"すでに 【 青 】 は登録されています。" + kListOffer,
                               u"重複 - F 7 キー", Buttons::kYesNo),
                          overwriting, overwriting,
                          Said(u"リスト値「任意」は登録出来ません。", u"登録不可 - F 5 キー")));
  EXPECT_EQ(Held(5), 999);
}

TEST_P(KeyPresets, AKeyBeyondTheListIsFree) {
  // The list has three presets, positions 0 to 2, so 3 points past its end. The first press
  // reports this and frees the key; the second finds it empty.
  FKeyList_Write(session, 1, 3);
  FKeyList_Write(session, 2, 3);
  PressF(1);
  EXPECT_THAT(display.messages, ElementsAre(Said(u"登録した時と比べ属性リストが変更されています。",
                                                 u"呼出しエラー - F 1 キー")));
  display.Answer(false);
  PressF(1);
  EXPECT_EQ(display.messages.back().title, u"登録データなし - F 1 キー");
  PressF(2, kShift);
  EXPECT_EQ(Held(2), 2);
}

TEST_P(KeyPresets, TheBalloonTellsOfTheBoxUnderThePointer) {
  FKeyList_Write(session, 3, 1);
  user::MoveMouse(Bar().FKey[3]);
  EXPECT_EQ(Bar().GetTip().title, u"ファンクションキー[F 3] 登録情報");
  EXPECT_TRUE(Bar().GetTip().text.starts_with(u"【現在登録されている属性名】\r\n　⇒ 緑\r\n\r\n"));
  user::MoveMouse(Bar().FKey[7]);
  EXPECT_TRUE(Contains(Bar().GetTip().text, u"　◆[Shift]キーを押しながら[F 7] キーを押す。"));

  // The pointer has to reach whatever lies around the boxes, which is kabegami in the full style
  // and the bar itself in the other. Only then does the balloon's text go.
  if (GetParam() == Style::kFull) {
    user::MoveMouse(Full().kabegami);
  } else {
    user::MoveMouse(Bar());
  }
  EXPECT_THAT(Bar().GetTip().text, IsEmpty());
}

TEST_P(KeyPresets, HomeDoesNotAlsoReachThePresetList) {
  user::Focus(Bar().Combo1);
  ExpectKeyList();
  // kTaken keeps the key from the focused Combo1, where Home would also move the choice in the
  // list.
  EXPECT_EQ(forms::Input::KeyDown(Bar(), {forms::kKeyHome}), forms::KeyResult::kTaken);
}

TEST_P(KeyPresets, TheListShowsAndReleasesKeys) {
  PressF(1, kShift);
  FKeyList_Write(session, 10, 11);
  display.messages.clear();
  display.WhenModal<IppatsuList>([&](IppatsuList& list) {
    // The list's rows count from 0 and the bar's boxes from 1: F1 is row 0 here and FKey[1] there.
    // Index 12 of kaijyo releases all keys.
    const auto row = [&](int at) {
      return list.FLabel[at].Caption() + list.ITI[at].Caption() + list.MEISHOW[at].Caption();
    };
    EXPECT_THAT((std::vector{row(0), row(1), row(9)}),
                ElementsAre(u"Ｆ１第０３行目青", u"Ｆ２未設定", u"Ｆ１０第１２行目"));
    EXPECT_FALSE(host.Model().interactive || list.kaijyo[1].Enabled());
    for (const bool sure : {false, true}) {
      display.Answer(sure);
      user::Click(list.kaijyo[9]);
    }
    EXPECT_EQ(row(9), u"Ｆ１０未設定");
    display.Answer(true);
    user::Click(list.kaijyo[12]);
    EXPECT_FALSE(list.kaijyo[12].Enabled());
    user::Close(list);
  });
  user::Click(Bar().Label1);

  const Text one = u"F10 キーの設定を解除しても良いですか？";
  EXPECT_THAT(display.MessageTexts(), ElementsAre(one, one, u"全設定を解除しても良いですか？"));
  EXPECT_EQ(Bar().FKey[1].BackColor(), forms::kNoColor);
  EXPECT_TRUE(host.Model().interactive);
}

TEST_P(KeyPresets, ReleasingEveryKeyFromTheListReleasesAllOrNone) {
  display.expect_handler_errors = true;
  bool failed = true;
  // Each round makes a later file change fail. The loop ends with the first round that has fewer
  // changes than that, or as soon as an expectation fails, which keeps it from running on without
  // end.
  for (int64_t change = 1; failed && !HasFailure(); ++change) {
    SCOPED_TRACE(change);
    FKeyList_Write(session, 2, 1);
    FKeyList_Write(session, 10, 0);
    display.messages.clear();
    const Switches before = SwitchesOf(*this);
    display.WhenModal<IppatsuList>([&](IppatsuList& list) {
      // Armed after the dialog has opened and cleared right after the click, so that only the
      // release can be hit. Back at 0 by itself means that the failure did occur.
      system.files.failing_change = change;
      display.Answer(true);
      user::Click(list.kaijyo[12]);
      failed = system.files.failing_change == 0;
      system.files.failing_change = 0;
      EXPECT_EQ(list.kaijyo[1].Enabled(), failed);
      EXPECT_EQ(list.kaijyo[9].Enabled(), failed);
      user::Click(list.Command1);
    });
    user::Click(Bar().Label1);
    // The question always comes first; a failed release adds the error message to it.
    EXPECT_EQ(display.messages.size(), failed ? 2U : 1U);
    EXPECT_EQ(display.messages.back().title, failed ? u"エラー" : u"確認");
    EXPECT_EQ(std::pair(Held(2), Held(10)), failed ? std::pair(1, 0) : std::pair(999, 999));
    EXPECT_EQ(SwitchesOf(*this), before);
  }
}

}  // namespace
}  // namespace tarvelo::test
