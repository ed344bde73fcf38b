// Works out every path of a process line before any of it is drawn.
#include "drawing/line_plan.h"

#include <algorithm>
#include <cmath>

#include "drawing/double_line.h"

namespace tarvelo {
namespace {

using enum LineFormCode;

// Straight forms.

Outline StraightOutline(const LinePlan& plan, const JointRadii& joints) {
  const Point start = plan.course.start;
  const Point end = plan.course.end;
  const bool flat = plan.form == kFlat;
  const int down = plan.form == kUpwards || plan.form == kAscending ? -1 : 1;
  const double along_x = flat ? 1 : std::sin(double{plan.diagonal_angle});
  const double along_y = flat ? 0 : down * std::cos(double{plan.diagonal_angle});
  return {.start = PointAt(start.x + joints.start * along_x, start.y + joints.start * along_y),
          .end = PointAt(end.x - joints.end * along_x, end.y - joints.end * along_y),
          .level = plan.course.bend.y};
}

Path StraightPath(const LinePlan& plan, const Outline& outline, const Wave& wave) {
  if (!IsWave(plan.kind)) return {{outline.start, outline.end}};
  return Draw_Wave_Straight({plan.form, outline.start, outline.end, plan.diagonal_angle}, wave);
}

void PlanStraight(LinePlan& plan, const LineShape& shape) {
  const Point start = plan.course.start;
  const Point end = plan.course.end;
  // This has to come before StraightOutline, which reads the angle from the plan.
  if (IsDiagonal(plan.form)) {
    plan.diagonal_angle =
        Single(std::atan(Divide(std::abs(start.x - end.x), std::abs(start.y - end.y))));
  }
  plan.centre = StraightOutline(plan, plan.joints);
  plan.flat_from = plan.centre.start.x;
  plan.flat_to = plan.centre.end.x;
  // The margin is measured from the joints in the settings, the stroke from those in the plan,
  // which are different for a double line.
  plan.margin = StraightPath(plan, StraightOutline(plan, shape.joints), shape.wave);
  plan.strokes = {StraightPath(plan, plan.centre, shape.wave)};
}

// Cornered forms.

Outline CorneredOutline(const LinePlan& plan, const JointRadii& joints, const CornerSteps& steps) {
  // Form_Base is given the height without its sign, so the signs are put back here. y grows
  // downwards: with a side of 1 the level lies above the ends, with -1 below them. The end corner
  // mirrors the start corner, so its x distances are subtracted.
  const Point start = plan.course.start;
  const Point end = plan.course.end;
  const float level = plan.course.bend.y;
  const float radius = plan.corners.radius;
  const int side = LevelSide(plan.form);
  const double up = side;
  // These ends hold for a side without a corner, where the line leaves the joint horizontally.
  // Each corner below replaces its own end.
  Outline outline{PointAt(start.x + joints.start, start.y), PointAt(end.x - joints.end, end.y),
                  level};

  if (HasStartCorner(plan.form)) {
    const SlantBase base =
        Form_Base({std::abs(start.y - level), plan.corners.start_angle, radius, joints.start});
    outline.start = PointAt(start.x + base.joint.x, start.y - up * base.joint.y);
    // The arc's centre lies one radius from the level, on the side of the line's ends. With level
    // 100 and radius 8 it is at y 108 for side 1 and at 92 for side -1, so the arc touches the
    // level exactly at the centre's x.
    outline.start_corner = {
        PointAt(start.x + base.tangent.x, start.y - up * base.tangent.y),
        {PointAt(start.x + base.centre, level + up * radius), radius, steps.StepS, side}};
  }
  if (HasEndCorner(plan.form)) {
    const SlantBase base =
        Form_Base({std::abs(end.y - level), plan.corners.end_angle, radius, joints.end});
    outline.end = PointAt(end.x - base.joint.x, end.y - up * base.joint.y);
    outline.end_corner = {
        PointAt(end.x - base.tangent.x, end.y - up * base.tangent.y),
        {PointAt(end.x - base.centre, level + up * radius), radius, steps.StepE, side}};
  }
  return outline;
}

float FlatFrom(LineFormCode form, const Outline& outline) {
  return HasStartCorner(form) ? outline.start_corner.arc.centre.x : outline.start.x;
}

float FlatTo(LineFormCode form, const Outline& outline) {
  return HasEndCorner(form) ? outline.end_corner.arc.centre.x : outline.end.x;
}

Path Path_StartCorner(const Outline& outline, int32_t node_count) {
  const auto& [tangent, arc] = outline.start_corner;
  Path path{{outline.start, tangent, {arc.centre.x, outline.level}, outline.end}};
  Draw_StartCorner_Arc(path, 2, arc, node_count);
  return path;
}

Path Path_EndCorner(const Outline& outline, int32_t node_count) {
  const auto& [tangent, arc] = outline.end_corner;
  Path path{{outline.start, {arc.centre.x, outline.level}, tangent, outline.end}};
  Draw_EndCorner_Arc(path, 2, arc, node_count);
  return path;
}

Path Path_BothCorners(const Outline& outline, int32_t node_count) {
  const Corner& first = outline.start_corner;
  const Corner& last = outline.end_corner;
  Path path{{outline.start,
             first.tangent,
             {first.arc.centre.x, outline.level},
             {last.arc.centre.x, outline.level},
             last.tangent,
             outline.end}};
  // The start arc must go in first, because its nodes push the later corners back. The end arc
  // begins at the fourth corner, which with 3 nodes has become the seventh point.
  Draw_StartCorner_Arc(path, 2, first.arc, node_count);
  Draw_EndCorner_Arc(path, 4 + node_count, last.arc, node_count);
  return path;
}

Path RoundedPath(const LinePlan& plan, const Outline& outline) {
  // Only cornered forms get here, so one without an end corner has a start corner.
  if (!HasEndCorner(plan.form)) return Path_StartCorner(outline, plan.corner_node_count);
  if (!HasStartCorner(plan.form)) return Path_EndCorner(outline, plan.corner_node_count);
  return Path_BothCorners(outline, plan.corner_node_count);
}

// Lays the line out with the plan's present corners. Returns the margin's outline, then the
// strokes'. The margin keeps to the joints' own size even where a double line enlarges them.
std::vector<Outline> LayOut(LinePlan& plan, const LineShape& shape) {
  // The steps, the node count and the centre outline all follow from the plan's corners, so this
  // must run again whenever those change.
  const CornerSteps steps = Corner_Step(plan.corners, shape.corner_precision);
  plan.corner_node_count = steps.CornerNodeCount;
  plan.centre = CorneredOutline(plan, plan.joints, steps);
  plan.flat_from = FlatFrom(plan.form, plan.centre);
  plan.flat_to = FlatTo(plan.form, plan.centre);

  const Outline margin = CorneredOutline(plan, shape.joints, steps);
  if (plan.kind != LineKind::kDouble) return {margin, plan.centre};
  // Half the weight to either side: a weight of 3 puts the strokes 1.5 from the centre line.
  const float offset = shape.weight / 2;
  return {margin, DoubleLineStroke(plan, offset), DoubleLineStroke(plan, -offset)};
}

// By how much the flat part of the first outline that is too short would run backwards.
float Overlap(LineFormCode form, const std::vector<Outline>& outlines) {
  for (const Outline& outline : outlines) {
    // A flat part from 130 to 120 gives 10. Later outlines may overlap more, but PlanRounded
    // measures again after each change.
    const float overlap = FlatFrom(form, outline) - FlatTo(form, outline);
    if (overlap > 0) return overlap;
  }
  return 0;
}

// Sets the slants upright or, once they are, takes the overlap off the radius. Says whether there
// was anything left to give up.
bool Tighten(CornerShape& corners, LineFormCode form, float overlap) {
  // A side without a corner counts as upright, so an angle left in its setting has no influence.
  const float start_angle = HasStartCorner(form) ? corners.start_angle : 0;
  const float end_angle = HasEndCorner(form) ? corners.end_angle : 0;
  // One positive angle is enough to set the slants of all existing corners upright. The overlap is
  // not used in this round; the next layout shows whether the radius must shrink too.
  if (start_angle > 0 || end_angle > 0) {
    if (HasStartCorner(form)) corners.start_angle = 0;
    if (HasEndCorner(form)) corners.end_angle = 0;
    return true;
  }
  const float radius = std::max(corners.radius - overlap, 0.0F);
  // Negative slants are left as they are, and a radius that can shrink no further ends the
  // attempt. Since every true result either clears a positive angle or makes the radius smaller,
  // the caller's loop comes to an end.
  if (start_angle < 0 || end_angle < 0 || radius >= corners.radius) return false;
  corners.radius = radius;
  return true;
}

void PlanRounded(LinePlan& plan, const LineShape& shape) {
  std::vector<Outline> outlines;
  float overlap = 0;
  do {
    outlines = LayOut(plan, shape);
    // When Tighten refuses, it has changed nothing, so the outlines still match the plan's
    // corners. They are then used even if some overlap remains.
    overlap = Overlap(plan.form, outlines);
  } while (overlap > 0 && Tighten(plan.corners, plan.form, overlap));

  plan.margin = RoundedPath(plan, outlines.front());
  for (size_t index = 1; index < outlines.size(); ++index) {
    plan.strokes.push_back(RoundedPath(plan, outlines[index]));
  }
}

// A slant that would take half the line's width or more is steepened to take a quarter.
float WaveSlantAngle(float angle, double width, double height) {
  // A slant takes height times the tangent of its angle. With width 100 and height 50 the limit is
  // 45 degrees; a slant of 50 degrees is set to about 26.6 and takes 25. A height of 0 has no
  // slant and would divide by zero.
  if (height == 0 || std::atan(width / (2 * height)) > angle) return angle;
  return Single(std::atan(width / (4 * height)));
}

Path CorneredWave(const WaveAxis& axis, const Wave& wave) {
  if (!HasEndCorner(axis.form)) return Draw_Wave_StartSlope(axis, wave);
  if (!HasStartCorner(axis.form)) return Draw_Wave_EndSlope(axis, wave);
  return Draw_Wave_BothSlopes(axis, wave);
}

void PlanCorneredWave(LinePlan& plan, const LineShape& shape) {
  // Only the centre outline is wanted here, for the ends on the joint circles and the level; the
  // returned outlines are not used.
  LayOut(plan, shape);
  const Outline& centre = plan.centre;
  const Course& course = plan.course;
  const float width = std::abs(centre.end.x - centre.start.x);

  if (HasStartCorner(plan.form)) {
    float& angle = plan.corners.start_angle;
    angle = WaveSlantAngle(angle, width, std::abs(centre.level - centre.start.y));
    plan.flat_from =
        Single(course.start.x + std::abs(course.start.y - centre.level) * std::sin(double{angle}));
  }
  if (HasEndCorner(plan.form)) {
    float& angle = plan.corners.end_angle;
    angle = WaveSlantAngle(angle, width, std::abs(centre.level - centre.end.y));
    plan.flat_to =
        Single(course.end.x - std::abs(course.end.y - centre.level) * std::sin(double{angle}));
  }
  plan.margin = CorneredWave({plan.form, centre.start, centre.end, plan.corners.start_angle,
                              plan.corners.end_angle, centre.level, plan.flat_from, plan.flat_to},
                             shape.wave);
  // A wave is never a double line, so its joints were not enlarged and one path serves as both
  // margin and stroke.
  plan.strokes = {plan.margin};
}

}  // namespace

std::optional<LinePlan> Form_Path(const Course& course, const LineShape& shape) {
  const auto form = ChooseForm(course);
  if (!form) return std::nullopt;

  // The values follow the order of LinePlan's first five members, so moving those members would
  // change what is set here.
  LinePlan plan{course, *form, shape.kind, shape.corners, shape.joints};
  // The planners read the joints from the plan, so they must be enlarged before any of them runs.
  if (shape.kind == LineKind::kDouble) plan.joints = DoubleLineJoints(shape.joints, shape.weight);

  if (!IsCornered(plan.form)) {
    PlanStraight(plan, shape);
  } else if (IsWave(plan.kind)) {
    PlanCorneredWave(plan, shape);
  } else {
    PlanRounded(plan, shape);
  }
  return plan;
}

}  // namespace tarvelo
