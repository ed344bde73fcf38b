// Brings the data files of older versions into the data folder.
#pragma once

namespace tarvelo {

class Session;

// Tells the user which files it has moved. An old file is deleted only when the data folder holds
// the very same bytes.
void SaveData_Folder_Migrate(Session& session);

}  // namespace tarvelo
