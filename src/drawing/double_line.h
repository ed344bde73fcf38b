// The two strokes of a double line with corners.
#pragma once

#include "drawing/line_plan.h"

namespace tarvelo {

// The joint circles of a double line, enlarged where both strokes could not end on them.
JointRadii DoubleLineJoints(const JointRadii& joints, float weight);

// The outline of a stroke beside the plan's centre line. A positive offset gives the outer stroke,
// which runs further from the corners' centres, and a negative one the inner.
Outline DoubleLineStroke(const LinePlan& plan, float offset);

}  // namespace tarvelo
