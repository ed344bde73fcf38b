// Brings the data files of older versions into the data folder.
#include "addin/data_migration.h"

#include "core/folders.h"
#include "core/session.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/text_file.h"

namespace tarvelo {
namespace {

// Walks a fixed table that pairs each file name with the function giving its old folder, and
// copies what it finds there into the data folder. Migrate handles one file and says whether it
// copied it; the public function numbers the copied files in a single message and stays silent if
// there are none.
struct MigratedFile {
  TextView name;
  Text (*old_folder)(Session&);
};

constexpr MigratedFile MigratedFileList[] = {
    {u"トリメア画層リスト.txt", Utility_MyDocuments_Path},
    {u"トリメアライン属性.txt", Utility_MyDocuments_Path},
    {u"トリメア文字入力.txt", Utility_MyDocuments_Path},
    {u"安全衛生目標.ini", Utility_Program_Folder},
    {u"月間工程表.ini", Utility_Program_Folder},
    {u"祭日設定.ini", Utility_Program_Folder},
    {u"週間工程表.ini", Utility_Program_Folder},
    {u"土日設定.ini", Utility_Program_Folder},
    {u"特休設定.ini", Utility_Program_Folder},
};

// Says whether the file was copied.
bool Migrate(Session& session, const MigratedFile& file) {
  FileSystem& files = session.system.Files();
  const Text old_path = JoinPath(file.old_folder(session), file.name);
  if (!files.FileExists(old_path)) return false;

  const Text new_path = DataFilePath(session, file.name);
  const std::string bytes = files.ReadBytes(old_path);
  // Must be settled before the copy, after which the file exists in any case. A file already in
  // the data folder is never overwritten.
  const bool is_new = !files.FileExists(new_path);
  if (is_new) ReplaceBytes(files, new_path, bytes);
  // The program folder is often closed to the user.
  if (is_new || files.ReadBytes(new_path) == bytes) CarryOn([&] { files.Remove(old_path); });
  // Removing an old duplicate returns false, so the user is not told of it.
  return is_new;
}

}  // namespace

void SaveData_Folder_Migrate(Session& session) {
  Text moved;
  int32_t count = 0;
  for (const MigratedFile& file : MigratedFileList) {
    // Wrapped per file, so one that fails is left out of the message and the rest still get their
    // turn.
    CarryOn([&] {
      if (Migrate(session, file)) moved += ToText(++count) + u" .　" + file.name + kCrLf;
    });
  }
  if (moved.empty()) return;
  session.display.Message(u"下記設定データを「 " + HozonData_Folder_Get(session) +
                              u" 」に移動しました。\r\n\r\n" + moved,
                          u"移行完了");
}

}  // namespace tarvelo
