// The rounded corners of a process line: their size, and the nodes of their arcs.
#include "drawing/corners.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {
namespace {

// Half the least distance between two arc nodes, in points.
constexpr float kLeastHalfChord = 1.6F;

CornerSteps StepsFor(const CornerShape& corners, int32_t node_count) {
  const double CornerSegCount = node_count + 1.0;
  return {node_count, Single((kHalfPi - corners.start_angle) / CornerSegCount),
          Single((kHalfPi - corners.end_angle) / CornerSegCount)};
}

bool IsCrowded(float radius, double step) {
  return Single(radius * std::sin(step / 2)) < kLeastHalfChord;
}

}  // namespace

CornerSteps Corner_Step(const CornerShape& corners, int32_t precision) {
  if (corners.radius <= 0) return StepsFor(corners, 0);

  CornerSteps steps = StepsFor(corners, precision > 0 ? WholePart(2.0 * precision + 1) : 2);
  while (steps.CornerNodeCount > 0 &&
         (IsCrowded(corners.radius, steps.StepS) || IsCrowded(corners.radius, steps.StepE))) {
    steps = StepsFor(corners, steps.CornerNodeCount - 1);
  }
  return steps;
}

SlantBase Form_Base(const Slant& slant) {
  const double angle = slant.angle;
  const float rise = Single(slant.height - slant.corner_radius * (1 - std::sin(angle)));
  const float run = Single(rise * std::tan(angle));
  return {
      .joint = PointAt(slant.joint_radius * std::sin(angle), slant.joint_radius * std::cos(angle)),
      .tangent = {run, rise},
      .centre = Single(run + slant.corner_radius * std::cos(angle)),
      .height = slant.height};
}

Point Arc::At(double angle) const {
  return PointAt(centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle) * side);
}

double Arc::AngleAt(double x) const {
  if (radius == 0) return 0;
  return std::asin(std::clamp((x - centre.x) / radius, -1.0, 1.0));
}

// Each node goes in directly after the same one, so both arcs are built from their far end.
void Draw_StartCorner_Arc(Path& path, int32_t after, const Arc& arc, int32_t node_count) {
  for (int32_t steps = 1; steps <= node_count; ++steps) {
    path.inserted.push_back({after, arc.centre, arc.At(-steps * double{arc.step})});
  }
}

void Draw_EndCorner_Arc(Path& path, int32_t after, const Arc& arc, int32_t node_count) {
  for (int32_t steps = node_count; steps >= 1; --steps) {
    path.inserted.push_back({after, arc.centre, arc.At(steps * double{arc.step})});
  }
}

}  // namespace tarvelo
