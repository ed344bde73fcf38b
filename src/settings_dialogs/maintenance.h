// The two commands over the settings as a whole: deleting them and listing them.
#pragma once

namespace tarvelo {

class Session;

// Deletes every setting, says how that went, and asks Excel to quit. The data files stay.
void SaveData_Delete_Quit(Session& session);

// Asks for the administrator's code and lists the settings on a new sheet. It shows no message,
// whatever goes wrong.
void Setting_Report_Sheet(Session& session);

}  // namespace tarvelo
