// The add-in's life: its start, the workbook events that it follows, and its end.
#pragma once

#include "runtime/text.h"

namespace tarvelo {

class Session;

// The start-up. No failing step keeps the later ones from running.
void ArrowListMenuSetting(Session& session);

// Keeps the session in step with the active sheet, and repairs the workbook's history sheets.
void ChangeSheet(Session& session, TextView event_name);

void Toolbar_Close(Session& session, TextView closing_workbook);
// Tidies up as the last workbook closes; does nothing while there are others. During a command it
// only gives the menus back, once the command is over.
void ShortCut_Dele(Session& session);
// The add-in's last call: gives Excel its menus back at once, whatever is under way, and builds
// them no more until the next start.
void Trovane_FIN(Session& session);

// Whether the add-in holds Excel or a loaded form, so that its code must stay in memory.
bool IsInUse(const Session& session);

}  // namespace tarvelo
