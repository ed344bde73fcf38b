// Where the add-in's files live, and the outside files that it opens.
#pragma once

#include "runtime/system.h"
#include "runtime/text.h"
#include "runtime/variant.h"

namespace tarvelo {

class Session;

inline constexpr TextView kDataFolderName = u"ソルネア保存データ";

// Empty when Windows cannot name the folder.
Text Utility_SpecialFolder_Get(Session& session, SpecialFolder folder);

// These two are looked up once. No folder ends in a backslash.
Text Utility_MyDocuments_Path(Session& session);
Text Utility_Program_Folder(Session& session);

// The data folder's path, whether or not it exists.
Text DataFolderPath(Session& session);
// The data folder, made when it is missing. Fails when the documents folder cannot be found.
Text HozonData_Folder_Get(Session& session);
// The path of a file in that folder.
Text DataFilePath(Session& session, TextView name);
// For a command that reads the data folder and goes on without it, whose reading says nothing:
// tells the user why the folder cannot be had.
void DataFolder_Check(Session& session);
// The same for what the user meets at every turn, such as the cell menu at each right click: a
// failure is told once, and again only after the folder has been had in between.
void DataFolder_CheckOnce(Session& session);

void Utility_Help_Show(Session& session);
// Does nothing when the tool is not installed.
void Utility_Restart_Tool_Run(Session& session);

// The recorded version of the companion; Empty when its registry key is missing.
Variant Reg_V_Addin_Get(Session& session);

}  // namespace tarvelo
