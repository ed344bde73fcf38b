// The dummy-line mode, in which three clicks draw two lines.
#pragma once

#include "core/session.h"
#include "drawing/geometry.h"

namespace tarvelo {

// Draws a process line between two of the clicks, and a dotted, unnamed line that joins it to the
// third. The dotted line is the first leg when that is upright, and the second otherwise.
void DrawWithDummyLine(Session& session, const LineCells& clicks);

}  // namespace tarvelo
