// Marking a line to be replaced by the next one drawn, and choosing what happens to the others.
#pragma once

#include "core/session.h"

namespace tarvelo {

// Marks the selected line, after a warning if it lies on a loop, and saves the workbook.
void AI_Edit_Start(Session& session);

// Switches between moving the connected lines and replacing the one line alone.
void RedrawMode_Switch(Session& session);
// Makes the entry of the shape menu offer the mode that is not in use.
void RedrawMode_Relabel(Session& session);

}  // namespace tarvelo
