// The two strokes of a double line with corners.
#include "drawing/double_line.h"

#include <cmath>

namespace tarvelo {
namespace {

// Derives one stroke of a double line by shifting the centre line's plan by a signed offset. Ends,
// level and corner arcs all move by that offset, which keeps the stroke parallel to the centre
// line.
constexpr float kJointClearance = 0.5F;

float Enlarged(float radius, float weight) {
  // With weight 3, a radius of 2 becomes 3.5, while 3 stays as it is and 0 still means no joint.
  return radius > 0 && radius < weight ? weight + kJointClearance : radius;
}

// The angle at which a stroke crosses a joint circle that the centre line crosses at `angle`.
// Without a joint any angle gives the same point.
double CrossingAngle(double angle, double radius, double offset) {
  // At or inside the offset the root below would be zero or undefined.
  if (radius <= std::abs(offset)) return angle;
  // This is the arcsine of offset / radius: radius 5 and offset 3 give atan(3 / 4), about 0.64
  // radians.
  return angle - std::atan(offset / std::sqrt(radius * radius - offset * offset));
}

Point Double_StartPoint(const LinePlan& plan, float offset) {
  const double radius = plan.joints.start;
  const float slant = HasStartCorner(plan.form) ? plan.corners.start_angle : kHalfPi;
  const double angle = CrossingAngle(slant, radius, offset);
  return PointAt(plan.course.start.x + radius * std::sin(angle),
                 plan.course.start.y - LevelSide(plan.form) * radius * std::cos(angle));
}

Point Double_EndPoint(const LinePlan& plan, float offset) {
  const double radius = plan.joints.end;
  const float slant = HasEndCorner(plan.form) ? plan.corners.end_angle : kHalfPi;
  const double angle = CrossingAngle(slant, radius, offset);
  return PointAt(plan.course.end.x - radius * std::sin(angle),
                 plan.course.end.y - LevelSide(plan.form) * radius * std::cos(angle));
}

Point Double_StartTangent(const Arc& arc, double angle) { return arc.At(angle - kHalfPi); }

Point Double_EndTangent(const Arc& arc, double angle) { return arc.At(kHalfPi - angle); }

}  // namespace

JointRadii DoubleLineJoints(const JointRadii& joints, float weight) {
  return {Enlarged(joints.start, weight), Enlarged(joints.end, weight)};
}

Outline DoubleLineStroke(const LinePlan& plan, float offset) {
  Outline stroke = plan.centre;
  stroke.start = Double_StartPoint(plan, offset);
  stroke.end = Double_EndPoint(plan, offset);
  stroke.level = Single(stroke.level - double{offset} * LevelSide(plan.form));

  Corner& first = stroke.start_corner;
  // The centre stays put, so offsets of 1.5 and -1.5 turn radius 10 into 11.5 and 8.5. The tangent
  // is computed from the new radius and must follow this line.
  first.arc.radius += offset;
  first.tangent = Double_StartTangent(first.arc, plan.corners.start_angle);
  Corner& last = stroke.end_corner;
  last.arc.radius += offset;
  last.tangent = Double_EndTangent(last.arc, plan.corners.end_angle);
  return stroke;
}

}  // namespace tarvelo
