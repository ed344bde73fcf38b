// Where the name of a process line goes.
#include "drawing/label_layout.h"

#include <algorithm>

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// A box that would begin beyond the sheet's left or top edge is moved back to 0, each direction on
// its own: a left of -12 becomes 0 while the top keeps its value.
LabelPosition OnSheet(double left, double top) {
  return {std::max(ToInt32(left), 0), std::max(ToInt32(top), 0)};
}

// The joint that a wide box would cover: its radius, and the y to measure from on either side.
struct Obstacle {
  double radius = 0;
  double above_from = 0;
  double below_from = 0;
};

// Only a joint at the height of the flat part matters. A flat line has both there, so the larger
// radius counts. A form with one corner has only the joint at its other end there. Any remaining
// form gives nothing, and the box then keeps its usual place.
std::optional<Obstacle> JointInTheWay(const LinePlan& plan, const LabelOptions& options) {
  const float start_y = plan.centre.start.y;
  const float end_y = plan.centre.end.y;
  if (plan.form == LineFormCode::kFlat) {
    return Obstacle{RoundHalfEven(std::max(plan.joints.start, plan.joints.end)), start_y, start_y};
  }
  if (HasStartCorner(plan.form) == HasEndCorner(plan.form)) return std::nullopt;

  const Obstacle joint = HasStartCorner(plan.form)
                             ? Obstacle{plan.joints.end, end_y, std::max(start_y, end_y)}
                             : Obstacle{plan.joints.start, start_y, start_y};
  // The label of a wave already keeps clear of its crests.
  if (IsWave(plan.kind) && joint.radius <= options.wave_height) return std::nullopt;
  return joint;
}

}  // namespace

Cell AnchorCell(const LinePlan& plan, const LabelOptions& options, int32_t sheet_rows) {
  const auto& [start, bend, end] = plan.course.cells;
  const float from = plan.course.start.y;
  const float level = plan.course.bend.y;
  const float to = plan.course.end.y;

  int32_t row = options.above ? bend.row : bend.row + 1;
  // The bend lies strictly between the two ends in height, so the name takes the middle row,
  // whichever side was chosen: rows 3 and 8 give 5. The extra row for a wave is not added in this
  // case.
  if ((from < level && level < to) || (from > level && level > to)) {
    row = (start.row + end.row) / 2;
  } else if (IsWave(plan.kind)) {
    row += options.above ? -1 : 1;
  }
  return {std::clamp(row, 1, sheet_rows), (start.column + end.column) / 2};
}

LabelPosition LabelPoint(const LinePlan& plan, const LabelOptions& options) {
  // Between two corners a wave is labelled where a plain line would be.
  const bool two_corners = HasStartCorner(plan.form) && HasEndCorner(plan.form);
  const float from = two_corners ? plan.centre.start_corner.arc.centre.x : plan.flat_from;
  const float to = two_corners ? plan.centre.end_corner.arc.centre.x : plan.flat_to;
  // The 1.0 makes this a sum of doubles, so large settings cannot overflow an int32_t.
  const double distance = 1.0 * options.offset + (IsWave(plan.kind) ? options.wave_height : 0);
  return {ToInt32((from + to) / 2),
          ToInt32(plan.course.bend.y + (options.above ? -distance : distance))};
}

LabelPosition PlaceBox(const LinePlan& plan, const LabelOptions& options, BoxSize box) {
  const LabelPosition point = LabelPoint(plan, options);
  return OnSheet(point.left - box.width / 2.0, point.top - (options.above ? box.height : 0.0));
}

LabelPosition PlaceBoxClearOfJoints(const LinePlan& plan, const LabelOptions& options,
                                    BoxSize box) {
  if (IsDiagonal(plan.form)) {
    const Course& course = plan.course;
    return OnSheet((course.start.x + course.end.x - box.width) / 2,
                   (course.start.y + course.end.y - box.height) / 2);
  }
  const LabelPosition usual = PlaceBox(plan, options, box);
  const auto joint = JointInTheWay(plan, options);
  if (!joint || plan.flat_to - plan.flat_from >= box.width) return usual;

  // Only the height changes. With the joint at y 50, radius 6, offset 2 and a box 12 high, the top
  // is 50 - 8 - 12 = 30 above the line, or 58 below it.
  const double distance = joint->radius + options.offset;
  return OnSheet(usual.left, options.above ? joint->above_from - distance - box.height
                                           : joint->below_from + distance);
}

}  // namespace tarvelo
