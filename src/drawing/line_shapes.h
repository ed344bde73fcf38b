// Turns the plan of a process line into shapes.
#pragma once

#include <span>

#include "drawing/holiday_pieces.h"
#include "drawing/line_plan.h"
#include "drawing/line_style.h"
#include "drawing/sketch.h"

namespace tarvelo {

// Draws the margin, the strokes, the joints and the pieces over holiday columns. Returns their
// outermost group, or the stroke itself when there is nothing else.
NamedShape DrawLineShapes(Sketch& sketch, const LinePlan& plan, const LineStyle& style,
                          std::span<const ColumnSpan> holidays);

}  // namespace tarvelo
