// What the toolbar's check boxes, lists, buttons and number fields do.
#include "drawing/stored_clicks.h"
#include "excel/excel.h"
#include "redraw/history_dialog.h"
#include "support/lines.h"
#include "text/text_box_dialog.h"
#include "toolbar_fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public EitherStyle {
 protected:
  void SetUp() override { Start(); }
  void Click(forms::Control& control) { user::Click(Shown(control)); }
  // Picking the first preset clears the change-by-hand mark, so that a later ChangedByHand speaks
  // only of what follows.
  void BackToAPreset() { user::Choose(Shown(Bar().Combo1), 0); }

  // Puts the values in the order of the keys given, one space apart, so a single comparison covers
  // settings that must change together.
  Text AllStored(std::initializer_list<SettingKey> wanted) {
    std::vector<Text> values;
    for (const SettingKey& key : wanted) values.push_back(Stored(key));
    return Join(values, u" ");
  }
};
IN_BOTH_STYLES(Controls);

TEST_P(Controls, ACheckTogglesItsStoredSetting) {
  const struct {
    forms::CheckBox& box;
    SettingKey key;
    bool marks;
  } cases[] = {{Bar().Check3, keys::ForwardBackward, true},
               {Bar().Check6, keys::HolidayDot, true},
               {Bar().Check8, keys::ListInput, true},
               {Bar().Check10, keys::MojiPosition, true},
               {Bar().Check15, keys::VerticalText, false}};
  for (const auto& [box, key, marks] : cases) {
    SCOPED_TRACE(ToUtf8(box.Name()));
    BackToAPreset();
    // The setting starts at 1, which is not the -1 that a click writes. The first click still
    // stores 0, so 1 counts as on; the second click then writes -1.
    SaveSetting(session, key, u"1");
    Click(box);
    EXPECT_TRUE(Stored(key) == u"0" && !box.Value());
    Click(box);
    EXPECT_TRUE(Stored(key) == u"-1" && box.Value());
    EXPECT_EQ(ChangedByHand(), marks);
  }
}

TEST_P(Controls, TheDrawingModesExcludeEachOther) {
  // Starts the pattern at a value other than 0, so that the 0 expected after Check1 shows a real
  // reset.
  BaseSet_DClickPattern(session, -1);
  Click(Bar().Check2);
  EXPECT_EQ(AllStored({keys::ULine, keys::Mouse}), u"0 -1");
  EXPECT_TRUE(Bar().Check16.IsShowing());

  // The cell is clicked while Check2 is on, before the mode changes. This gives the empty
  // StoredClicks below its meaning: clicks from one mode must not carry over into the other.
  ClickCell(*this, {5, 5});
  Click(Bar().Check1);
  EXPECT_EQ(AllStored({keys::ULine, keys::Mouse, keys::DClickPattern}), u"-1 0 0");
  EXPECT_TRUE(Bar().Check1.Value() && !Bar().Check2.Value() && !Bar().Check16.IsShowing());
  EXPECT_THAT(StoredClicks(session), IsEmpty());

  Click(Bar().Check2);
  EXPECT_EQ(AllStored({keys::ULine, keys::Mouse}), u"0 -1");
  EXPECT_FALSE(Bar().Check1.Value() || ChangedByHand());
}

TEST_P(Controls, TheSlantsAreOneGroup) {
  // Check2 comes first because Check16 is not showing while Check1 is on. The stored pairs read
  // UpDown, then StartEnd: "0 -1" for Check17 means UpDown 0 and StartEnd -1.
  Click(Bar().Check2);
  const std::pair<forms::CheckBox*, Text> slants[] = {{&Bar().Check16, u"-1 -1"},
                                                      {&Bar().Check17, u"0 -1"},
                                                      {&Bar().Check18, u"-1 0"},
                                                      {&Bar().Check19, u"0 0"}};
  for (const auto& [box, stored] : slants) {
    Click(*box);
    EXPECT_EQ(AllStored({keys::UpDown, keys::StartEnd}), stored);
    // Compares addresses, so after each click the clicked box must be on and the other three off,
    // whichever of them was on before.
    for (const auto& other : slants) EXPECT_EQ(other.first->Value(), other.first == box);
  }
}

TEST_P(Controls, DiagonalDummyLineAndCornerExcludeEachOther) {
  int dialogs = 0;
  services.dialogs.ShowDummyLineSettings = [&] { ++dialogs; };
  // On is not the same number for all three: Taikaku and KouteiDumy store 1, RLine stores -1.
  const auto kinds = [&] { return AllStored({keys::Taikaku, keys::KouteiDumy, keys::RLine}); };
  Click(Bar().Check2);
  BaseSet_Taikaku(session, 0);
  Click(Bar().Check21);
  EXPECT_EQ(kinds(), u"1 0 0");
  // Check4 is on although Check21 was the box clicked: choosing the one variant also lights the
  // box of the whole kind. Check5 later has to put out both.
  EXPECT_TRUE(Bar().Check4.Value() && ChangedByHand());
  Click(Bar().Check20);
  EXPECT_EQ(kinds(), u"0 0 -1");
  Click(Bar().Check4);
  // Read before Check5 is clicked, so the single dialog counted at the end can only have come from
  // Check5.
  EXPECT_EQ(dialogs, 0);
  Click(Bar().Check5);
  EXPECT_EQ(kinds(), u"0 1 0");
  EXPECT_FALSE(Bar().Check4.Value() || Bar().Check21.Value());
  EXPECT_EQ(dialogs, 1);
}

TEST_P(Controls, SwitchingArrowsOrTextBoxesOnOpensTheirSettings) {
  std::vector<Text> modes;
  // Plays the dialog: it notes the mode in force while it is open and moves Page to 1. As 3 is
  // stored beforehand, finding 3 again afterwards shows that the page is put back when the dialog
  // returns.
  services.dialogs.ShowArrowPage = [&] {
    modes.push_back(session.NowMode);
    BaseSet_Page(session, 1);
  };
  BaseSet_Page(session, 3);
  Click(Bar().Check7);
  // Two clicks leave Arrow at -1 with one mode recorded, so of the two directions only switching
  // on opens the page.
  Click(Bar().Check7);
  EXPECT_THAT(modes, ElementsAre(u"矢印クリック"));
  EXPECT_EQ(AllStored({keys::Arrow, keys::Page}), u"-1 3");
  EXPECT_EQ(session.NowMode, u"");

  display.WhenModal<Moji_TO_TEXTBOX>([](Moji_TO_TEXTBOX& dialog) { dialog.Hide(); });
  Click(Bar().Check9);
  EXPECT_TRUE(Bar().Check9.Value());
}

TEST_P(Controls, AHalfJointNeedsItsJoint) {
  Click(Bar().Check11);
  Click(Bar().Check12);
  Click(Bar().Check13);
  Click(Bar().Check14);
  // The second click on Check13 takes the end joint away again. Check14, clicked in between, must
  // then be disabled, with EndHalfJoint back at 0.
  Click(Bar().Check13);
  EXPECT_EQ(AllStored({keys::StartJoint, keys::StartHalfJoint, keys::EndJoint, keys::EndHalfJoint}),
            u"1 0 0 0");
  EXPECT_TRUE(Bar().Check12.Enabled() && !Bar().Check14.Enabled());
}

TEST_P(Controls, TheListsStoreTheirChoice) {
  int waves = 0;
  services.dialogs.ShowWaveSettings = [&] { ++waves; };
  user::Choose(Shown(Bar().Combo2), u"点線");
  user::Choose(Bar().Combo3, u"ｻｲﾝｶｰﾌﾞ");
  user::Choose(Bar().Combo4, u"３倍");
  user::Choose(Shown(Bar().Combo6), u"２点鎖線");
  user::Choose(Bar().Combo7, u"２本線");
  user::Choose(Shown(Bar().ANKETA), u"20");
  Click(Bar().ANGOCHR);
  // Most lists store a position from 0 and not the text: 点線 is 1 and ２点鎖線 is 3. ANKETA is
  // different and stores its entry, 20. No weight is entered in this test, yet 1.5 and 3 stand in
  // the two weight settings, and Text4 and Text6 must show the same.
  EXPECT_EQ(AllStored({keys::LineStyleLine, keys::LineNumLine, keys::LineWeight, keys::Line_Yohaku,
                       keys::LineStyleJoint, keys::LineNumJoint, keys::JointWeight, keys::ANGOKETA,
                       keys::ANGOCHR}),
            u"1 2 1.5 2 3 1 3 20 0");
  EXPECT_EQ(Bar().Text4.Value() + u" " + Bar().Text6.Value(), u"1.5 3");
  EXPECT_EQ(Bar().ANGOCHR.Caption(), u"英数字");
  EXPECT_EQ(waves, 1);
  EXPECT_TRUE(ChangedByHand());

  user::Choose(Bar().Combo8, u"上");
  EXPECT_EQ(host.ActiveSheet().FormatAt(1, 1).vertical_alignment, -4160);
}

TEST_P(Controls, ALayerCountsAsAChangeOnlyWhilePresetsCarryOne) {
  // The case that leaves no mark has to run first, because a mark once set would hide it. The
  // layer itself is stored there all the same.
  LineSet_ILayer(session, 2);
  user::Choose(Shown(Bar().Combo5), u"画層4");
  EXPECT_EQ(Stored(keys::Layer), u"画層4");
  EXPECT_FALSE(ChangedByHand());
  LineSet_ILayer(session, 1);
  user::Choose(Bar().Combo5, u"画層5");
  EXPECT_TRUE(ChangedByHand());
}

TEST_P(Controls, TheColourButtonMarksAChangeEvenWhenCancelled) {
  display.AnswerColor(std::nullopt);
  Click(Bar().Command2);
  EXPECT_EQ(Stored(keys::ColorIndex), u"FF0000");
  EXPECT_TRUE(ChangedByHand());
  display.AnswerColor(0x123456);
  Click(Bar().Command2);
  EXPECT_EQ(Stored(keys::ColorIndex), u"123456");
  EXPECT_EQ(Bar().Command2.BackColor(), 0x123456);
  // The second box starts from the old colour again, which shows that the cancelled one left
  // nothing behind but the mark.
  EXPECT_THAT(display.color_box_starts, ElementsAre(0xFF0000, 0xFF0000));
}

TEST_P(Controls, TheLineButtonsNeedLines) {
  // Makes the history count as empty, so Command3 answers with a message instead of opening the
  // dialog.
  session.HistLastRow = 5;
  Click(Bar().Command3);
  Click(Bar().Command9);
  EXPECT_THAT(display.messages,
              ElementsAre(Said(u"現在登録されている履歴はありません。", u"確認"),
                          Said(u"工程ラインを１つ以上を選択してから実行して下さい", u"注意！！")));

  DrawChain(session, 1);
  display.WhenModal<History>([](History& dialog) { user::Click(dialog.Close); });
  Click(Bar().Command3);
  Text opened;
  // The entry chosen from the menu carries the button's command on, and opens the menu again.
  host.Model().hooks.show_popup = [&](standin::CommandBar& bar, auto) {
    // The exchange yields the earlier name. It is empty for the first popup, which goes on to run
    // JitudouNO; that command opens the menu a second time, the name is then filled, and the
    // return ends the nesting.
    if (!std::exchange(opened, bar.name).empty()) return;
    Call(session, "Toolbar_Style.JitudouNO");
  };
  session.XlApp.ActiveSheet().Shapes().Item(1).Select();
  Click(Bar().Command9);
  EXPECT_EQ(opened, u"Shapes");
  EXPECT_FALSE(session.WorkDaysMode);
}

TEST_P(Controls, TheEnterButtonStepsEvenAfterASheetChange) {
  Call(session, "Func.ChangeSheet", u"SheetActivate");
  const standin::Application& excel = host.Model();
  std::vector<std::pair<Text, int32_t>> steps;
  for (int click = 0; click < 5; ++click) {
    Click(Bar().Command8);
    steps.emplace_back(Bar().Command8.Caption(),
                       excel.move_after_return ? excel.move_after_return_direction : 0);
  }
  using testing::Pair;
  EXPECT_THAT(steps, ElementsAre(Pair(u"→", -4161), Pair(u"止", 0), Pair(u"↑", -4162),
                                 Pair(u"←", -4159), Pair(u"↓", -4121)));
  EXPECT_EQ(session.NowMode, u"WinMain");
}

TEST_P(Controls, ANumberIsCheckedAsItsFieldIsLeft) {
  const Text angle = u"0°～45°で入力して下さい。";
  const Text weight = u"設定値は、0.25以上　6以下で入力して下さい。";
  const struct {
    forms::TextBox& box;
    SettingKey key;
    Text refused;
    Text message;
    Text limit;
  } cases[] = {
      {Bar().Text1, keys::Kakudo, u"-3", angle, u"0"},
      {Bar().Text2, keys::FinishKakudo, u"1e99", angle, u"45"},
      {Bar().Text3, keys::CornerSize, u"41", u"0～40で入力して下さい。", u"40"},
      {Bar().Text4, keys::LineWeight, u"0.24", weight, u"0.25"},
      {Bar().Text5, keys::JointSize, u"4", u"設定値は、5以上　50以下で入力して下さい。", u"5"},
      {Bar().Text6, keys::JointWeight, u"6.01", weight, u"6"}};
  for (const auto& [box, key, refused, message, limit] : cases) {
    SCOPED_TRACE(ToUtf8(box.Name()));
    // Has to precede the reading of "before", since choosing a preset can itself change the stored
    // number.
    BackToAPreset();
    display.messages.clear();
    const Text before = Stored(key);
    // The two entries fail differently: "." is no number, while the second is a number outside the
    // range. Enter must not leave the field in either case.
    for (const Text& entry : {Text{u"."}, refused}) {
      user::Fill(Shown(box), entry);
      user::Press(Bar(), forms::kKeyEnter);
    }
    EXPECT_THAT(display.messages, ElementsAre(Said(u"数値を入力して下さい。", u"入力エラー"),
                                              Said(message, u"入力エラー")));
    EXPECT_TRUE(box.HasFocus() && Stored(key) == before && !ChangedByHand());
    // The styles differ here. After 1e99 in Text2 the full style shows the nearest limit, 45, and
    // the other keeps 1e99. In both, the stored value is still the old one.
    EXPECT_EQ(box.Value(), GetParam() == Style::kFull ? limit : refused);

    // The extra zero shows that the number is written back in its plain form: "00.25" becomes
    // "0.25" in the box as well as in the setting.
    user::Fill(box, u"0" + limit);
    user::Press(Bar(), forms::kKeyTab);
    EXPECT_TRUE(!box.HasFocus() && ChangedByHand());
    EXPECT_EQ(box.Value() + u" " + Stored(key), limit + u" " + limit);
  }
}

TEST_P(Controls, OnlyANumberWithTwoDecimalsCanBeTyped) {
  forms::TextBox& box = Shown(Bar().Text4);
  user::Fill(box, u"");
  // Of these keys only 1, the first point, 2 and 5 are taken. The minus, the letter, the space,
  // the second point and the 9 are dropped.
  user::Type(box, u"-a1 ..259");
  EXPECT_EQ(box.Value(), u"1.25");
  user::Press(Bar(), forms::kKeyBack);
  // Backspace has left 1.2, and the caret now stands right after the point. The 3 and the 4 go in
  // before the 2, giving 1.342, and the 5 is dropped.
  box.Select(2);
  user::Type(box, u"345");
  EXPECT_EQ(box.Value(), u"1.342");
}

TEST_P(Controls, ADoubleClickCopiesAnAngleOrStepsBoth) {
  const struct {
    Text left;
    Text right;
    Text result;
  } cases[] = {{u"10", u"12", u"10"}, {u"1.5", u"1.50", u"1.5"}, {u"0", u"0", u"3"},
               {u"43", u"43", u"45"}, {u"44.5", u"44.5", u"0"},  {u"45", u"45", u"0"}};
  for (const auto& [left, right, result] : cases) {
    user::Fill(Shown(Bar().Text1), left);
    Bar().Text2.SetValue(right);
    user::DoubleClick(Bar().Text1);
    EXPECT_EQ(Bar().Text1.Value(), result);
    EXPECT_EQ(Stored(keys::FinishKakudo), result);
  }
  Bar().Text2.SetValue(u"7");
  user::DoubleClick(Bar().Text2);
  EXPECT_EQ(Stored(keys::Kakudo), u"7");
}

TEST_P(Controls, TheWheelStepsTheFocusedFieldWithinItsRange) {
  // No field has the focus yet, so the wheel must change nothing.
  user::TurnWheel(Bar(), 120);
  EXPECT_FALSE(ChangedByHand());

  const struct {
    Text from;
    int delta;
    Text to;
  } cases[] = {{u"2", 30, u"2.25"}, {u"0.3", -120, u"0.25"}, {u"50", 120, u"6"}};
  for (const auto& [from, delta, to] : cases) {
    user::Fill(Shown(Bar().Text4), from);
    user::TurnWheel(Bar(), delta);
    EXPECT_EQ(Bar().Text4.Value(), to);
    EXPECT_EQ(Stored(keys::LineWeight), to);
  }
  EXPECT_TRUE(ChangedByHand());

  // An empty field gives the wheel no number to start from. The 6 stored by the last case stays,
  // and no message appears.
  user::Fill(Bar().Text4, u"");
  user::TurnWheel(Bar(), 120);
  EXPECT_EQ(Stored(keys::LineWeight), u"6");
  EXPECT_THAT(display.messages, IsEmpty());
}

}  // namespace
}  // namespace tarvelo::test
