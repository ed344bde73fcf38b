// What happens once the replacement of a marked line has been drawn.
#pragma once

#include "core/session.h"

namespace tarvelo {

// The replacement is the history's last row, and EditRow is 0 if the marked line was not found.
// Deletes the marked line, lets the connected ones follow and clears the mark. A failure is shown.
void AI_ReDraw(Session& session);

}  // namespace tarvelo
