// Painting the cells of a sheet.
#pragma once

#include "paint/viewport.h"

namespace tarvelo::workbench {

// Grid lines, fills, texts and borders.
void PaintCells(Canvas& canvas, const Viewport& view);

}  // namespace tarvelo::workbench
