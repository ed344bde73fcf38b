// Puts process lines on the rig's active sheet.
#pragma once

#include "drawing/geometry.h"
#include "support/rig.h"

namespace tarvelo::test {

// Selects the cell and reports it, as the companion does for a click.
void ClickCell(Rig& rig, Cell cell);
void ClickLine(Rig& rig, const LineCells& cells);

// Unnamed lines from row 3 of column 2 on, each starting where the one before ends: one row further
// down and two columns further right.
void DrawChain(Session& session, int32_t count);

}  // namespace tarvelo::test
