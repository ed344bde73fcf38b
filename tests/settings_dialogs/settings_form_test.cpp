// The settings form as a whole: what it shows and saves, and the ways out of it.
#include "core/services.h"
#include "drawing/stored_clicks.h"
#include "excel/excel.h"
#include "settings_dialogs/keisen_dialog.h"
#include "settings_fixture.h"
#include "sheets/holiday_dialog.h"
#include "toolbars/toolbar.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the settings form both ways it is shown: modally through services.dialogs, with the
// user's actions queued as handlers beforehand, and directly with Show() or Open(). Afterwards the
// tests read the settings store, the toolbar and the host, which has to be interactive again once
// a modal showing is over. The form is one object per session, but unloading it drops unsaved
// entries, so Open() starts from what is stored.
class SettingsForm : public SettingsFixture {
 protected:
  // restart_tool is declared below but is initialised before this body runs. An empty file will
  // do, since the tests check only that the tool is started.
  SettingsForm() { system.files.Put(restart_tool, ""); }

  const Text restart_tool = kProgramFiles + u"\\Tarvelo2002\\Tarvelo_RESTART.exe";
};

TEST_F(SettingsForm, SavesTheLinePageOnOk) {
  // A click left from before the form opens; showing the form has to clear it.
  StoreClick(session, 1, {u"Sheet1", {3, 3}, u"-4142"});
  display.WhenModal<NetWork>([&](NetWork&) {
    EXPECT_FALSE(host.Model().interactive);
    EXPECT_THAT(StoredClicks(session), IsEmpty());
    user::Choose(form.SSTab, NetWork::kLinePage);
    EXPECT_FALSE(form.始点長さ.Enabled() || form.始点幅.Enabled());
    user::Fill(form.DevR, u"2.5");
    user::Choose(form.始点形状, u"ひし形");
    user::Choose(form.始点長さ, u"短い");
    user::Choose(form.終点幅, u"長い");
    user::Choose(form.Combo1, u"する");
    user::Click(form.OK);
  });
  services.dialogs.ShowSettings();

  // The size codes run downwards: 短い (short) is stored as 2 and 長い (long) as 0. The start width,
  // which was not touched, reads 1. DevR shows that 2.5 is not rounded up.
  const std::pair<SettingKey, TextView> saved[] = {{keys::DR, u"2"},
                                                   {keys::ArrowStartHeadStyle, u"5"},
                                                   {keys::ArrowStartLength, u"2"},
                                                   {keys::ArrowStartWidth, u"1"},
                                                   {keys::ArrowEndHeadStyle, u"2"},
                                                   {keys::ArrowEndLength, u"1"},
                                                   {keys::ArrowEndWidth, u"0"},
                                                   {keys::LineMoveWithCell, u"0"},
                                                   {keys::Page, u"1"},
                                                   {keys::ULine, u"-1"}};
  for (const auto& [key, value] : saved) {
    EXPECT_EQ(ReadSetting(session, key), value) << ToUtf8(key.name);
  }
  EXPECT_EQ(ToolbarInUse(session).Text1.Value(), u"5") << "the toolbar is refreshed";
  EXPECT_TRUE(host.Model().interactive);
  EXPECT_THAT(session.The<LoadedPresets>().ZokuseiTable, IsEmpty());
}

// OK without a single edit is enough to correct the store. DR and Page go to the nearer end of
// their range, such as DR 6 to 5 and -3 to 0. Text that is no number or date gives way to a usable
// value, such as StartRow x to 4, and so does the arrowhead 9, which becomes 2. The last row shows
// that a Division of 0 is left as it is.
TEST_F(SettingsForm, PutsStrangeStoredValuesRight) {
  const struct {
    SettingKey key;
    TextView stored;
    TextView saved;
  } cases[] = {{keys::DR, u"6", u"5"},
               {keys::DR, u"-3", u"0"},
               {keys::Page, u"7", u"4"},
               {keys::Page, u"-2", u"0"},
               {keys::DClickPattern, u"-1", u"1"},
               {keys::ArrowEndHeadStyle, u"9", u"2"},
               {keys::LineMoveWithCell, u"x", u"1"},
               {keys::StartRow, u"x", u"4"},
               {keys::StartDate, u"x", u"2027/01/01"},
               {keys::K_D, u"3", u"1"},
               {keys::Division, u"0", u"0"}};
  for (const auto& [key, stored, saved] : cases) {
    SaveSetting(session, key, stored);
    form.Show();
    user::Click(form.OK);
    EXPECT_EQ(ReadSetting(session, key), saved) << ToUtf8(key.name);
  }
}

TEST_F(SettingsForm, CancelKeepsOnlyWhatIsStoredAtOnce) {
  services.toolbar.Refresh_ULine();
  ASSERT_TRUE(ToolbarInUse(session).Check1.Value());
  Open(NetWork::kLinePage);
  user::Choose(form.終点形状, u"なし");
  user::Click(form.K_D_Option[2]);
  user::Click(form.RerekiSheet_CHECK);
  EXPECT_EQ(form.RerekiSheet_CHECK.Caption(), u"確認しない");
  user::Choose(form.SSTab, NetWork::kSheetPage);
  EXPECT_FALSE(form.Label22.Visible());
  user::Click(form.ToggleButton1);
  EXPECT_TRUE(form.Label22.Visible());
  user::Choose(form.列の基本単位Combo, u"月");
  user::Click(form.Check1);
  user::Close(form);
  user::Click(form.Cancel);

  EXPECT_EQ(LineGet_K_D(session), 2);
  EXPECT_EQ(BaseGet_RerekiSheetDelete(session), 0);
  EXPECT_EQ(BaseGet_Kirisute(session), 0);
  EXPECT_EQ(BaseGet_ULine(session), 0);
  EXPECT_FALSE(ToolbarInUse(session).Check1.Value());
  // The choice なし was dropped: 2 is also what OK saves for an untouched end arrowhead in the first
  // test.
  EXPECT_EQ(BaseGet_ArrowEndHeadStyle(session), 2);
  EXPECT_EQ(BaseGet_DClickPattern(session), 0);
  EXPECT_EQ(BaseGet_CREATSHEETMODULE(session), 0);
  EXPECT_EQ(ReadSetting(session, keys::NetWorkMSG), u"Cancel");
}

TEST_F(SettingsForm, CancelAndEscapeLeaveWithoutCheckingAnyField) {
  using Field = forms::TextBox NetWork::*;
  const Field fields[] = {&NetWork::行,   &NetWork::列,   &NetWork::分割数,
                          &NetWork::行数, &NetWork::列数, &NetWork::Start_Date};
  // Two ways out, six fields and three texts make 36 runs. Open() unloads the form first, so a bad
  // text does not reach the next run.
  for (const bool by_escape : {false, true}) {
    for (const Field field : fields) {
      for (const TextView text : {u"", u"abc", u"=1+1"}) {
        SCOPED_TRACE(ToUtf8((form.*field).Name() + u" " + text + (by_escape ? u" Esc" : u"")));
        Open(NetWork::kSheetPage);
        user::Fill(form.*field, text);
        if (by_escape) {
          user::Press(form, forms::kKeyEscape);
        } else {
          user::Click(form.Cancel);
        }
        EXPECT_FALSE(form.IsLoaded());
        EXPECT_THAT(Told(), IsEmpty());
        EXPECT_EQ(ReadSetting(session, keys::NetWorkMSG), u"Cancel");
      }
    }
  }
  // Leaving the unit list would check the division against it.
  Open(NetWork::kSheetPage);
  user::Fill(form.分割数, u"25");
  user::Choose(form.列の基本単位Combo, u"月");
  user::Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SettingsForm, EnterSavesUnlessItMovesOnFromAField) {
  Open(NetWork::kSheetPage);
  user::Fill(form.行, u"7");
  // Enter in 行 goes on to 列 and leaves the form open; from the unit list it acts as OK and stores
  // the 7.
  user::Press(form, forms::kKeyEnter);
  EXPECT_TRUE(form.列.HasFocus());
  user::Focus(form.列の基本単位Combo);
  user::Press(form, forms::kKeyEnter);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(BaseGet_StartRow(session), 7);
}

TEST_F(SettingsForm, CanBeLeftWhenNothingCanBeStored) {
  display.expect_handler_errors = true;
  // Writes fail from here on. Cancel stores something too (NetWorkMSG), so a failed write must not
  // stop it from unloading the form, or the user could not get out.
  settings.read_only = true;
  form.Show();
  user::Click(form.OK);
  user::Click(form.Cancel);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(host.Model().interactive);
}

TEST_F(SettingsForm, OnlyAClickChangesTheToolbarStyle) {
  session.ToolbarFormSel = true;
  Open(NetWork::kToolbarPage);
  EXPECT_EQ(form.ToolbarStyleCHG.Caption(), u"現在、タブ式ツールバーで使用中");
  EXPECT_FALSE(BaseGet_TBS(session));

  user::Click(form.ToolbarStyleCHG);
  EXPECT_EQ(form.ToolbarStyleCHG.Caption(), u"全表示式ツールバーに変更します。");
  EXPECT_EQ(form.TBMsg.Caption(), u"現在、タブ式ツールバーで使用中");
  // The second click takes the first back, so both messages are empty again. OK then stores the
  // tab style, which is true, and asks nothing about a restart.
  user::Click(form.ToolbarStyleCHG);
  EXPECT_EQ(form.TBMsg.Caption() + form.Label7.Caption(), u"");
  user::Click(form.OK);
  EXPECT_TRUE(BaseGet_TBS(session));
  EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SettingsForm, OffersARestartForANewToolbarStyle) {
  int templates_shown = 0;
  services.templates.ShowMonthDialog = [&] { ++templates_shown; };
  host.ActiveWorkbook().saved = false;
  // The pass without a restart comes first: a quit request and a started tool stay recorded, so in
  // the other order its checks would fail. That pass shows the month dialog once, and the count
  // must still be 1 after the restarting pass.
  for (const bool restart : {false, true}) {
    Open(NetWork::kToolbarPage);
    user::Click(form.ToolbarStyleCHG);
    user::Choose(form.SSTab, NetWork::kSheetPage);
    display.Answer(restart);
    user::Click(form.Command5);
    EXPECT_TRUE(BaseGet_TBS(session));
    // Marked as saved, so that Excel can quit without asking about the workbook.
    EXPECT_EQ(host.ActiveWorkbook().saved, restart);
    EXPECT_EQ(host.Model().quit_requested, restart);
    EXPECT_EQ(system.started.size(), restart ? 1U : 0U);
    EXPECT_EQ(templates_shown, 1) << "a dialog would hold up the restart";
    EXPECT_FALSE(form.IsLoaded());
  }
}

// The handlers are used up in the order they are queued: the form opens the calendar, comes back,
// opens the ruled lines, comes back again and builds the chart. The 10 typed before the first
// dialog has to survive both trips.
TEST_F(SettingsForm, ComesBackFromItsDialogsAndBuildsTheChart) {
  display.WhenModal<NetWork>([&](NetWork&) {
    user::Choose(form.SSTab, NetWork::kSheetPage);
    user::Fill(form.列数, u"10");
    user::Click(form.Command1);
  });
  display.WhenModal<HolidayColor_SETTING>([](auto& calendar) { user::Click(calendar.Command3); });
  display.WhenModal<NetWork>([&](NetWork&) { user::Click(form.Command2); });
  display.WhenModal<Keisen>([](Keisen& dialog) { user::Click(dialog.Command2); });
  display.WhenModal<NetWork>([&](NetWork&) {
    EXPECT_EQ(form.列数.Value(), u"10");
    user::Fill(form.Start_Date, u"2027/4/5");
    user::Click(form.CreatSheet);
  });
  display.AnswerInput(u"四月");
  services.dialogs.ShowSettings();

  // Ten days from 5 April end on the 14th (5 + 9), and T2 has to hold that date.
  EXPECT_EQ(session.XlApp.Sheets().Item(u"四月").Range(u"T2").Value(),
            Variant(Date::FromYmd(2027, 4, 14)));
  EXPECT_EQ(ReadSetting(session, keys::NetWorkMSG), u"CreatSheet");
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_TRUE(host.Model().interactive);
}

TEST_F(SettingsForm, TheArrowPageShowsOnlyTheArrowheads) {
  BaseSet_Page(session, NetWork::kSheetPage);
  display.WhenModal<NetWork>([&](NetWork&) {
    EXPECT_EQ(form.Label14.Caption(), u"<< ライン端部の矢印を設定して下さい >>");
    EXPECT_FALSE(form.DevR.IsShowing() || form.K_D_Option[0].IsShowing());
    // Ctrl+Tab would normally turn to another page; here the arrowheads have to stay in reach for
    // the next line.
    user::Press(form, forms::kKeyTab, forms::kCtrl);
    user::Choose(form.終点形状, u"楕円形");
    user::Click(form.OK);
  });
  services.dialogs.ShowArrowPage();
  EXPECT_EQ(BaseGet_ArrowEndHeadStyle(session), 4);
  Open(NetWork::kLinePage);
  EXPECT_TRUE(form.DevR.IsShowing());
}

TEST_F(SettingsForm, DeletesAllSettingsOnlyAfterAsking) {
  BaseSet_Division(session, 7);
  Open(NetWork::kVersionPage);
  display.Answer(false);
  user::Click(form.Command4);
  EXPECT_EQ(form.分割数.Value(), u"7");
  EXPECT_FALSE(host.Model().quit_requested);

  user::Choose(form.SSTab, NetWork::kVersionPage);
  display.Answer(true);
  user::Click(form.Command4);
  EXPECT_THAT(ReadSettingsSection(session, kBaseSection), IsEmpty());
  EXPECT_TRUE(host.Model().quit_requested && host.Model().interactive);
  EXPECT_THAT(system.started, ElementsAre(restart_tool));
}

TEST_F(SettingsForm, LinksOpenWhatTheInstallationNames) {
  const auto follow_both = [&] {
    for (forms::Label* link : {&form.Label23, &form.Label28}) {
      // A click on a link unloads the form, so it is opened anew for each.
      Open(NetWork::kVersionPage);
      user::MoveMouse(*link);
      EXPECT_TRUE(link->GetFont().underline && link->ForeColor() == forms::kRed);
      user::MoveMouse(form.SSTab);
      EXPECT_FALSE(link->GetFont().underline);
      user::Click(*link);
      EXPECT_FALSE(form.IsLoaded());
    }
  };
  // With nothing in the registry the links close the form but open nothing. Once both values
  // exist, the contact gets "mailto:" put in front and the home page is opened as it stands.
  follow_both();
  EXPECT_THAT(system.opened, IsEmpty());
  system.registry[RegistryRoot::kLocalMachine][u"Software\\Tarvelo2002"] = {
      {u"ContactAddress", u"desk@example.invalid"}, {u"HomePage", u"https://example.invalid/"}};
  follow_both();
  EXPECT_THAT(system.opened,
              ElementsAre(u"mailto:desk@example.invalid", u"https://example.invalid/"));
}

TEST_F(SettingsForm, F1OpensTheHelp) {
  // The help is expected in the data folder, under the same path that the check builds.
  PutDataFile(u"help\\manual.htm", u"");
  form.Show();
  user::Press(form, forms::kKeyF1);
  EXPECT_THAT(system.opened, ElementsAre(DataPath(u"help\\manual.htm")));
}

}  // namespace
}  // namespace tarvelo::test
