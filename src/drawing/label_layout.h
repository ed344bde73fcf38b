// Where the name of a process line goes.
#pragma once

#include "drawing/line_plan.h"

namespace tarvelo {

struct BoxSize {
  float width = 0;
  float height = 0;
};

struct LabelOptions {
  bool above = true;
  // The distance from the line.
  int32_t offset = 0;
  int32_t wave_height = 0;
};

// The cell that takes the name, kept within a sheet of that many rows.
Cell AnchorCell(const LinePlan& plan, const LabelOptions& options, int32_t sheet_rows);
// The middle of the label's edge that faces the line.
LabelPosition LabelPoint(const LinePlan& plan, const LabelOptions& options);

// The top left corner of a text box that stands on the label point, or hangs from it.
LabelPosition PlaceBox(const LinePlan& plan, const LabelOptions& options, BoxSize box);
// The same, but clear of the joints where the box is wider than the flat part, and in the middle
// of a diagonal line.
LabelPosition PlaceBoxClearOfJoints(const LinePlan& plan, const LabelOptions& options, BoxSize box);

}  // namespace tarvelo
