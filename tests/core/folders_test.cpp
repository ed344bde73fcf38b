// The add-in's folders and outside files.
#include "core/folders.h"

#include <functional>

#include "sheets/chart_builder.h"
#include "sheets/holiday_dialog.h"
#include "support/call.h"
#include "support/fixture.h"
#include "support/user.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "toolbars/toolbar.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Folders = Fixture;

// Shown both when the help page is missing and when the documents folder has no name.
constexpr TextView kNoHelp = u"ヘルプは表示出来ません。\r\nHTMLファイルを開く事が出来ません。";

TEST_F(Folders, MakeTheDataFolderOnce) {
  const Text expected = kDocuments + u"\\ソルネア保存データ";
  EXPECT_EQ(HozonData_Folder_Get(session), expected);
  EXPECT_TRUE(system.files.FolderExists(expected));
  // The path is worked out on the first call and kept for the session. Moving the documents folder
  // afterwards does not split the data between two places.
  system.folders[SpecialFolder::kDocuments] = u"D:\\moved";
  EXPECT_EQ(HozonData_Folder_Get(session), expected);
}

// Runs both commands before and after their files exist. A missing help page is reported, whereas
// a missing restart tool is passed over in silence.
TEST_F(Folders, OpenHelpAndTheRestartToolWhenTheyAreThere) {
  Utility_Help_Show(session);
  Utility_Restart_Tool_Run(session);
  EXPECT_THAT(display.MessageTexts(), ElementsAre(kNoHelp));
  EXPECT_THAT(system.started, IsEmpty());

  PutDataFile(u"help\\manual.htm", u"");
  // Stored in capitals but started under the spelling the code uses, so the lookup must ignore
  // letter case.
  system.files.Put(u"C:\\Program Files\\Tarvelo2002\\TARVELO_RESTART.EXE", "");
  Utility_Help_Show(session);
  Utility_Restart_Tool_Run(session);
  EXPECT_THAT(system.opened, ElementsAre(DataPath(u"help\\manual.htm")));
  EXPECT_THAT(system.started, ElementsAre(u"C:\\Program Files\\Tarvelo2002\\Tarvelo_RESTART.exe"));
}

// Joining an empty folder name with "\\Tarvelo2002\\..." gives a path from the root of the current
// drive. Files are placed at exactly those paths, so a plain join would find and open them. Here
// an unknown program folder does bring a message, unlike a tool that is merely missing.
TEST_F(Folders, RunNothingFromTheRootOfTheDrive) {
  system.folders = {{SpecialFolder::kDocuments, u""}, {SpecialFolder::kProgramFiles, std::nullopt}};
  system.files.Put(u"\\ソルネア保存データ\\help\\manual.htm", "");
  system.files.Put(u"\\Tarvelo2002\\Tarvelo_RESTART.exe", "");
  Utility_Help_Show(session);
  Utility_Restart_Tool_Run(session);
  EXPECT_THAT(system.opened, IsEmpty());
  EXPECT_THAT(system.started, IsEmpty());
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(kNoHelp, u"shfolder.dllをインストールして下さい。"));
}

// An empty documents folder would turn the data folder into "\\ソルネア保存データ". Both the folder and a
// path to a file in it must fail instead, before anything is created.
TEST_F(Folders, MakeNoDataFolderAtTheRootOfTheDrive) {
  system.folders[SpecialFolder::kDocuments] = u"";
  EXPECT_EQ(ErrorOf([&] { HozonData_Folder_Get(session); }), kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { DataFilePath(session, u"土日設定.ini"); }), kPathNotFound);
  EXPECT_FALSE(system.files.FolderExists(u"\\ソルネア保存データ"));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct FolderlessCommand {
  const char* name;
  std::function<void(Rig&)> run;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it, a failure would print the raw bytes of the command.
void PrintTo(const FolderlessCommand& command, std::ostream* out) { *out << command.name; }

// Commands that run into the data folder from different sides. One that asks the user something
// needs its answer queued before the call, as the colour and the preset name are here.
const FolderlessCommand kFolderlessCommands[] = {
    {"PhrasePicker", [](Rig& rig) { Call(rig.session, "Func.Show_Advanced_Input_form"); }},
    {"PhraseIntoTheCell", [](Rig& rig) { Call(rig.session, "Func.mojiinput_to_Cell"); }},
    {"SettingsForm", [](Rig& rig) { Call(rig.session, "Func.NetWork_form"); }},
    {"LayerOfTheToolbar", [](Rig& rig) { Call(rig.session, "Func.Layer_Select"); }},
    {"LineColor",
     [](Rig& rig) {
       rig.display.AnswerColor(0xFF);
       Call(rig.session, "Toolbar_Style.Font_Color_Setting");
     }},
    {"FinishAngle", [](Rig& rig) { Call(rig.session, "Toolbar_Style.Line3"); }},
    {"CellMenu", [](Rig& rig) { Call(rig.session, "Func.ShortCut_ReNew"); }},
    {"ToolbarOption", [](Rig& rig) { user::Click(ToolbarInUse(rig.session).Check3); }},
    {"PresetRegistration",
     [](Rig& rig) {
       rig.display.AnswerInput(u"登録");
       Call(rig.session, "One_Click.SaveProperty");
     }},
    {"HolidayCalendar", [](Rig& rig) { ShowHolidayCalendar(rig.session); }},
    {"NewChart", [](Rig& rig) { NetworkSheet_Creat(rig.session); }},
    {"MonthTemplate", [](Rig& rig) { ShowMonthDialog(rig.session); }},
    {"WeekTemplate", [](Rig& rig) { ShowWeekDialog(rig.session); }},
    {"HelpPage", [](Rig& rig) { Call(rig.session, "Func.HelpFile"); }},
};

// Being a Rig itself, the fixture gives each command its own session and file system, so a folder
// path kept by one command cannot reach the next.
class WithoutDocuments : public testing::TestWithParam<FolderlessCommand>, public Rig {};

// Windows could not name the documents folder from the start.
TEST_P(WithoutDocuments, TheCommandSaysWhyOnceAndMakesNoFolder) {
  // Has to come before the first call that asks for the data folder, since the session keeps the
  // path once it is found.
  system.folders[SpecialFolder::kDocuments] = u"";
  display.improvise = true;
  display.expect_handler_errors = true;
  Call(session, "RGMenuListSetting.ArrowListMenuSetting");
  // Drops what the menu set-up reported, so that the count below belongs to the tested command
  // alone.
  display.messages.clear();

  EXPECT_FALSE(CarryOn([&] { GetParam().run(*this); }));
  // An ASSERT, because the next line reads the first message and must not run on an empty list.
  ASSERT_EQ(display.messages.size(), 1U) << testing::PrintToString(display.messages);
  EXPECT_EQ(display.messages[0].title, u"エラー");
  EXPECT_THAT(system.files.Paths(), IsEmpty());
  EXPECT_FALSE(system.files.FolderExists(u"\\ソルネア保存データ"));
  EXPECT_FALSE(system.files.FolderExists(DataPath(u"")));
  EXPECT_TRUE(ExcelIsUsable());
}

INSTANTIATE_TEST_SUITE_P(, WithoutDocuments, testing::ValuesIn(kFolderlessCommands),
                         [](const testing::TestParamInfo<FolderlessCommand>& tested) {
                           return std::string{tested.param.name};
                         });

}  // namespace
}  // namespace tarvelo::test
