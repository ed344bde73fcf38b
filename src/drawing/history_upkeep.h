// Keeps the history sheets of the active workbook attached to their chart sheets. Neither routine
// touches a sheet while the workbook's code names cannot be read.
#pragma once

#include "core/session.h"

namespace tarvelo {

// Older versions named a history sheet after its chart sheet's name. Gives such sheets the name
// that follows the code name, and deletes those whose chart sheet is gone.
void Rireki_Sheet_Repair(Session& session);
// Whether the sheet is the history of that name as a repair that failed has left it, under the
// name that it has while being renamed. A new history of that name would hide it for good.
bool Rireki_Sheet_AwaitsRepair(TextView sheet_name, TextView history_name);

// Deletes the history sheets whose chart sheet is gone, asking first if the user wants that.
void Rireki_Sheet_LinkCheck(Session& session);

}  // namespace tarvelo
