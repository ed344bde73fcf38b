// The add-in's folders and outside files.
#include "core/folders.h"

#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Folders = Fixture;

constexpr TextView kNoHelp = u"ヘルプは表示出来ません。\r\nHTMLファイルを開く事が出来ません。";

TEST_F(Folders, MakeTheDataFolderOnce) {
  const Text expected = kDocuments + u"\\ソルネア保存データ";
  EXPECT_EQ(HozonData_Folder_Get(session), expected);
  EXPECT_TRUE(system.files.FolderExists(expected));
  system.folders[SpecialFolder::kDocuments] = u"D:\\moved";
  EXPECT_EQ(HozonData_Folder_Get(session), expected);
}

TEST_F(Folders, OpenHelpAndTheRestartToolWhenTheyAreThere) {
  Utility_Help_Show(session);
  Utility_Restart_Tool_Run(session);
  EXPECT_THAT(display.MessageTexts(), ElementsAre(kNoHelp));
  EXPECT_THAT(system.started, IsEmpty());

  PutDataFile(u"help\\manual.htm", u"");
  system.files.Put(u"C:\\Program Files\\Tarvelo2002\\TARVELO_RESTART.EXE", "");
  Utility_Help_Show(session);
  Utility_Restart_Tool_Run(session);
  EXPECT_THAT(system.opened, ElementsAre(DataPath(u"help\\manual.htm")));
  EXPECT_THAT(system.started, ElementsAre(u"C:\\Program Files\\Tarvelo2002\\Tarvelo_RESTART.exe"));
}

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

TEST_F(Folders, MakeNoDataFolderAtTheRootOfTheDrive) {
  system.folders[SpecialFolder::kDocuments] = u"";
  EXPECT_EQ(ErrorOf([&] { HozonData_Folder_Get(session); }), kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { DataFilePath(session, u"土日設定.ini"); }), kPathNotFound);
  EXPECT_FALSE(system.files.FolderExists(u"\\ソルネア保存データ"));
}

}  // namespace
}  // namespace tarvelo::test
