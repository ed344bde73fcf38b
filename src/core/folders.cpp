// The documents, data and program folders.
#include "core/folders.h"

#include "core/session.h"
#include "forms/display.h"
#include "runtime/error.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

constexpr TextView kProgramFolderName = u"Tarvelo2002";

struct KnownFolders {
  Text MyDocumentsPath;
  Text ProgramFolderPath;
};

struct DataFolderNotice {
  bool told = false;
};

// Below a folder that Windows could not name, a path starts at the root of the current drive,
// where anybody may have put a file. Nothing is run from there.
bool LacksItsFolder(TextView path) { return path.starts_with(u'\\') && !path.starts_with(u"\\\\"); }

}  // namespace

Text Utility_SpecialFolder_Get(Session& session, SpecialFolder folder) {
  const std::optional<Text> path = session.system.FolderPath(folder);
  if (!path) session.display.Message(u"shfolder.dllをインストールして下さい。", u"エラー");
  return path.value_or(Text{});
}

Text Utility_MyDocuments_Path(Session& session) {
  Text& path = session.The<KnownFolders>().MyDocumentsPath;
  if (path.empty()) path = Utility_SpecialFolder_Get(session, SpecialFolder::kDocuments);
  return path;
}

Text Utility_Program_Folder(Session& session) {
  Text& path = session.The<KnownFolders>().ProgramFolderPath;
  if (path.empty()) {
    path = JoinPath(Utility_SpecialFolder_Get(session, SpecialFolder::kProgramFiles),
                    kProgramFolderName);
  }
  return path;
}

Text DataFolderPath(Session& session) {
  return JoinPath(Utility_MyDocuments_Path(session), kDataFolderName);
}

// Without the documents folder the data folder would be made at the root of the drive, where every
// user of the machine would share it.
Text HozonData_Folder_Get(Session& session) {
  Text path = DataFolderPath(session);
  if (LacksItsFolder(path)) throw Error(kPathNotFound);
  FileSystem& files = session.system.Files();
  if (!files.FolderExists(path)) files.MakeFolder(path);
  return path;
}

Text DataFilePath(Session& session, TextView name) {
  return JoinPath(HozonData_Folder_Get(session), name);
}

void DataFolder_Check(Session& session) {
  session.display.Attempt([&] { HozonData_Folder_Get(session); });
}

void DataFolder_CheckOnce(Session& session) {
  bool& told = session.The<DataFolderNotice>().told;
  const std::optional<Error> failure = CarryOn([&] { HozonData_Folder_Get(session); });
  if (failure && !told) session.display.ReportError(*failure);
  told = failure.has_value();
}

void Utility_Help_Show(Session& session) {
  const Text page = JoinPath(DataFolderPath(session), u"help\\manual.htm");
  if (LacksItsFolder(page) || !session.system.OpenWithShell(page)) {
    session.display.Message(u"ヘルプは表示出来ません。\r\nHTMLファイルを開く事が出来ません。",
                            u"エラー");
  }
}

void Utility_Restart_Tool_Run(Session& session) {
  const Text tool = JoinPath(Utility_Program_Folder(session), u"Tarvelo_RESTART.exe");
  if (!LacksItsFolder(tool) && session.system.Files().FileExists(tool)) {
    session.system.StartProgram(tool);
  }
}

Variant Reg_V_Addin_Get(Session& session) {
  const std::optional<Text> version = session.system.RegistryText(
      RegistryRoot::kCurrentUser, u"Software\\Tarvelo2002\\Network", u"V_Addin", u"");
  return version ? Variant(*version) : Variant();
}

}  // namespace tarvelo
