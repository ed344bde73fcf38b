// Right-click input: draws a line across the selected cells.
#pragma once

#include "core/session.h"

namespace tarvelo {

// The line runs from the selection's left edge to its right edge, rising or falling as the options
// say. A selection that reaches the sheet's last row or column is refused.
void RightClick_LineDraw(Session& session);

}  // namespace tarvelo
