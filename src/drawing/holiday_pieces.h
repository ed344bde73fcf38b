// The stretches of a line that cross holiday columns. Drawn over it in white dots, they make the
// line look dotted there.
#pragma once

#include "drawing/line_plan.h"

namespace tarvelo {

// The x of a column's two edges.
struct ColumnSpan {
  float left = 0;
  float right = 0;
};

// The path of a single or double line across one column. A hidden column has none, nor has one
// that lies wholly within the arc of a corner.
std::optional<Path> HolidayPiece(const LinePlan& plan, ColumnSpan column);

}  // namespace tarvelo
