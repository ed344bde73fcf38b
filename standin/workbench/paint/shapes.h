// Painting the shapes of a sheet, and finding them under the pointer.
#pragma once

#include <optional>

#include "paint/viewport.h"

namespace tarvelo::workbench {

void PaintShapes(Canvas& canvas, const Viewport& view);
// The frontmost visible shape at a pixel; for a member of a group, the group. Null if none.
standin::ShapePtr ShapeAt(const Viewport& view, POINT pixel);
// A pixel within `bounds` where a click reaches the shape.
std::optional<POINT> PixelOn(const standin::ShapePtr& shape, const Viewport& view,
                             const RECT& bounds);

}  // namespace tarvelo::workbench
