// How the toolbar starts, and how it shows the settings, the presets and the layers.
#include "toolbar_fixture.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Starting : public EitherStyle {};
IN_BOTH_STYLES(Starting);

TEST_P(Starting, ShowsTheCurrentPresetWithThreeClickDrawingOff) {
  // Indexes count from 0, so 1 picks 緑, the second preset of the fixture. It is stored before
  // Start, because starting is what fills the toolbar from the settings.
  BaseSet_ZokuseiIndex(session, 1);
  Start();

  Toolbar& bar = Bar();
  EXPECT_THAT(display.VisibleForms(), ElementsAre(&bar));
  EXPECT_TRUE(bar.Options().topmost);
  EXPECT_THAT(bar.Combo1.Items(), ElementsAre(u"赤", u"緑", u"青"));
  // One vector for all the fields lets a single failure print the whole toolbar. Text4 and Combo5
  // show what the preset line itself holds: the weight 2 and the layer 画層2.
  EXPECT_THAT(
      (std::vector{bar.Combo1.Value(), bar.Text1.Value(), bar.Text2.Value(), bar.Text3.Value(),
                   bar.Text4.Value(), bar.Text5.Value(), bar.Text6.Value(), bar.Combo2.Value(),
                   bar.Combo3.Value(), bar.Combo4.Value(), bar.Combo5.Value(), bar.Combo6.Value(),
                   bar.Combo7.Value(), bar.ANKETA.Value(), bar.ANGOCHR.Caption()}),
      ElementsAre(u"緑", u"15", u"30", u"20", u"2", u"9", u"4.5", u"２点鎖線", u"２本線", u"５倍",
                  u"画層2", u"１点鎖線", u"２本線", u"5", u"漢字"));
  EXPECT_EQ(bar.Command2.BackColor(), 0xFF00);
  EXPECT_EQ(bar.Check9.BackColor(), 0xFF00);
  EXPECT_TRUE(bar.Check7.Value() && bar.Check16.Value() && !bar.Check12.Enabled());
  EXPECT_EQ(bar.Command8.Caption(), u"↓");
  EXPECT_EQ(bar.Combo8.Value(), GetParam() == Style::kTabs ? u"中" : u"下");

  EXPECT_FALSE(bar.Check1.Value());
  EXPECT_EQ(Stored(keys::ULine), u"0");
  EXPECT_FALSE(session.ZokuseiLoading);
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_P(Starting, KeepsItsStyleAndNeverMakesTheOther) {
  Start();
  // The fixture's Start is called by its full name because EitherStyle hides it with one that
  // takes no style. The second start asks for the other style and must leave that form unmade.
  ToolbarFixture::Start(GetParam() == Style::kTabs ? Style::kFull : Style::kTabs);
  EXPECT_EQ(session.Existing<ToolBarForm>() != nullptr, GetParam() == Style::kTabs);
  EXPECT_EQ(session.Existing<ToolBarForm1>() != nullptr, GetParam() == Style::kFull);
}

TEST_P(Starting, KeepsSettingsMadeByHand) {
  // The mark -1 is what ChangedByHand looks for. With it set, the weight 5.5 must outlive the
  // start instead of being replaced from a preset.
  BaseSet_ChangeZokusei(session, -1);
  BaseSet_ZokuseiIndex(session, 3);
  LineSet_LineWeight(session, 5.5F);
  Start();
  EXPECT_TRUE(ChangedByHand());
  EXPECT_EQ(Bar().Text4.Value(), u"5.5");
}

class Mirroring : public ToolbarFixture {};

TEST_F(Mirroring, ThePresetListFollowsTheStoredIndex) {
  // With three presets the valid indexes are 0 to 2. An index of 9 is cut to 2 and written back,
  // the mark -1 selects the extra item 任意 at index 3, and a negative index selects nothing and
  // stays as stored.
  const struct {
    int32_t changed;
    int32_t index;
    Text shown;
    Text stored;
  } cases[] = {{0, 0, u"赤", u"0"},
               {1, 9, u"青", u"2"},
               {-1, 0, u"任意", u"3"},
               {0, -1, u"", u"-1"},
               {0, -7, u"", u"-7"}};
  for (const auto& each : cases) {
    BaseSet_ChangeZokusei(session, each.changed);
    BaseSet_ZokuseiIndex(session, each.index);
    ZokuseiCombo_Load(session);
    EXPECT_EQ(Bar().Combo1.Value(), each.shown);
    EXPECT_EQ(Stored(keys::ZokuseiIndex), each.stored);
  }

  // Selecting the last preset changes just what is shown: the index is still the -7 that the last
  // case left.
  ZokuseiCombo_Load(session, /*select_last=*/true);
  EXPECT_EQ(Bar().Combo1.Value(), u"青");
  EXPECT_EQ(Stored(keys::ZokuseiIndex), u"-7");

  // This file yields no preset, so 任意 is the sole item and the stored 2 falls to 0.
  PutDataFile(kPresetFile, Lines({u"# none"}));
  BaseSet_ZokuseiIndex(session, 2);
  ZokuseiCombo_Load(session);
  EXPECT_THAT(Bar().Combo1.Items(), ElementsAre(u"任意"));
  EXPECT_EQ(Stored(keys::ZokuseiIndex), u"0");
}

TEST_F(Mirroring, ADamagedPresetKeepsItsPlaceInTheList) {
  // The two lines in front of 青 are damaged but still count, which puts 赤 at index 3. Its weight 4
  // then proves that the choice read the right line of the file.
  PutDataFile(kPresetFile, Lines({u"壊れた行", Preset(u"設定項目なし", u"0", u"1"),
                                  Preset(u"青", u"FF0000", u"3"), Preset(u"赤", u"FF", u"4")}));
  Start();
  user::Choose(Bar().Combo1, u"赤");
  EXPECT_EQ(Stored(keys::ZokuseiIndex), u"3");
  EXPECT_EQ(Bar().Text4.Value(), u"4");
}

TEST_F(Mirroring, AFailureLeavesTheToolbarWorking) {
  Start();
  // A text where a number belongs makes the refresh throw part of the way through. The loading
  // flag has to be cleared on that path too.
  SaveSetting(session, keys::HolidayDot, u"x");
  EXPECT_EQ(ErrorOf([&] { Call(session, "Toolbar_Style.ToolBarNow"); }), kTypeMismatch);
  EXPECT_FALSE(session.ZokuseiLoading);

  system.files.SetUnreadable(DataPath(kPresetFile));
  display.expect_handler_errors = true;
  user::Choose(Bar().Combo1, 0);
  ASSERT_EQ(display.messages.size(), 1);
  EXPECT_EQ(display.messages[0].title, u"エラー");
  // A click on an unrelated control shows that the failed choice did not stop the other handlers.
  // True is stored as -1.
  user::Click(Bar().Check15);
  EXPECT_EQ(Stored(keys::VerticalText), u"-1");
}

TEST_F(Mirroring, AValueThatIsNoIndexSelectsAndWritesNothing) {
  Start();
  LineSet_LineStyleLine(session, 4);
  SaveSetting(session, keys::ANGOKETA, u"-3");
  ToolBar_RefreshAll(session);
  EXPECT_EQ(Bar().Combo2.Index(), -1);
  EXPECT_EQ(Bar().ANKETA.Index(), -1);
  // Joining the two texts checks both at once: 4 and -3 are still stored, so the refresh did not
  // write the -1 of an empty selection back.
  EXPECT_EQ(Stored(keys::LineStyleLine) + Stored(keys::ANGOKETA), u"4-3");
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(Mirroring, AFullRefreshSettlesRivalSettingsAndOpensNoDialog) {
  Start(Style::kTabs);
  // Refreshing sets check boxes from code. If that ran the same path as a user's click, one of
  // these functions would be called and fail the test.
  services.dialogs.ShowDummyLineSettings = services.dialogs.ShowArrowPage = [] { ADD_FAILURE(); };
  for (const SettingKey& key :
       {keys::Mouse, keys::ULine, keys::Taikaku, keys::KouteiDumy, keys::Arrow}) {
    SaveSetting(session, key, u"1");
  }
  ToolBar_RefreshAll(session);
  EXPECT_TRUE(Bar().Check1.Value() && !Bar().Check2.Value());
  EXPECT_FALSE(Tabbed().SSTab1.Pages()[4].visible);
  EXPECT_TRUE(!Bar().Check4.Value() && Bar().Check5.Value() && Bar().Check21.Value());
  // Both settings still hold 1, so the rivalry is settled in the boxes without rewriting these
  // two.
  EXPECT_EQ(Stored(keys::Mouse) + Stored(keys::Taikaku), u"11");
  EXPECT_EQ(session.NowMode, u"");
}

TEST_F(Mirroring, ALayerThatTheFileLacksIsAddedOnce) {
  // The line numbered 10 is left out of the list, yet it must still be in the file after a layer
  // is added.
  PutDataFile(kLayerFile, Lines({u"0,基礎", u"10,飛ばす", u"1,躯体"}));
  LayerCombo_Load(session);
  EXPECT_EQ(Bar().Combo5.Value(), u"基礎");

  LineSet_Layer(session, u"仕上");
  // The first load adds 仕上 to the list and the file and tells the user. The second finds it there,
  // so there is one item, one line and one message.
  LayerCombo_Load(session);
  LayerCombo_Load(session);
  EXPECT_THAT(Bar().Combo5.Items(), ElementsAre(u"基礎", u"躯体", u"仕上"));
  EXPECT_EQ(services.toolbar.CurrentLayer(), u"仕上");
  EXPECT_THAT(DataFile(kLayerFile),
              testing::Eq(Lines({u"0,基礎", u"10,飛ばす", u"1,躯体", u"1,仕上"})));
  EXPECT_THAT(
      display.messages,
      ElementsAre(Said(u"属性データに登録されている画層名『 仕上 』は、画層リストにありません。"
                       u"\r\n\r\n画層リストを追加します。",
                       u"メッセージ")));
}

}  // namespace
}  // namespace tarvelo::test
