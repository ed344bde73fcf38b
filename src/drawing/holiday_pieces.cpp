// The stretches of a line that cross holiday columns.
#include "drawing/holiday_pieces.h"

#include <cmath>

namespace tarvelo {
namespace {

// The point at x of a slant through `origin`; `down` is 1 when it falls to the right, else -1.
Point OnSlant(Point origin, double angle, int down, float x) {
  return PointAt(x, origin.y + down * Divide(x - origin.x, std::tan(angle)));
}

// At the line's own ends these stop on the joint circle.
Point OnStartSlant(const LinePlan& plan, float x) {
  if (x == plan.course.start.x) return plan.centre.start;
  return OnSlant(plan.centre.start, plan.corners.start_angle, -LevelSide(plan.form), x);
}

Point OnEndSlant(const LinePlan& plan, float x) {
  if (x == plan.course.end.x) return plan.centre.end;
  return OnSlant(plan.centre.end, plan.corners.end_angle, LevelSide(plan.form), x);
}

Point OnLevel(const LinePlan& plan, float x) {
  if (x == plan.course.start.x) return plan.centre.start;
  if (x == plan.course.end.x) return plan.centre.end;
  return {x, plan.centre.level};
}

// Follows the arc from the path's last corner so far, at the angle `from`, to a new corner at the
// angle `to`, which the caller adds.
void FollowArc(Path& path, const Arc& arc, double from, double to) {
  const int32_t nodes = WholePart(Divide(to - from, arc.step));
  const auto last_corner = static_cast<int32_t>(path.corners.size());
  for (int32_t index = 1; index <= nodes; ++index) {
    const double angle = from + index * (to - from) / (nodes + 1);
    path.inserted.push_back({last_corner + index - 1, arc.centre, arc.At(angle)});
  }
}

// For a column that begins before the start corner's arc ends.
std::optional<Path> StartCornerPiece(const LinePlan& plan, ColumnSpan column) {
  const auto [left, right] = column;
  const auto& [tangent, arc] = plan.centre.start_corner;
  const float arc_end = arc.centre.x;

  if (right <= tangent.x) return Path{{OnStartSlant(plan, left), OnStartSlant(plan, right)}};

  Path path;
  if (left <= tangent.x && right <= arc_end) {
    path.corners = {OnStartSlant(plan, left), tangent};
    FollowArc(path, arc, arc.AngleAt(tangent.x), arc.AngleAt(right));
    path.corners.push_back(arc.At(arc.AngleAt(right)));
  } else if (right < arc_end) {
    return std::nullopt;
  } else if (left >= tangent.x) {
    // An upright slant lies on the column's very edge.
    if (left == plan.course.start.x) path.corners.push_back(plan.centre.start);
    path.corners.push_back(arc.At(arc.AngleAt(left)));
    FollowArc(path, arc, arc.AngleAt(left), 0);
    path.corners.push_back(OnLevel(plan, right));
  } else {
    path.corners = {
        OnStartSlant(plan, left), tangent, {arc_end, plan.centre.level}, OnLevel(plan, right)};
    Draw_StartCorner_Arc(path, 2, arc, plan.corner_node_count);
  }
  return path;
}

// For a column that ends after the end corner's arc begins.
std::optional<Path> EndCornerPiece(const LinePlan& plan, ColumnSpan column) {
  const auto [left, right] = column;
  const auto& [tangent, arc] = plan.centre.end_corner;
  const float arc_start = arc.centre.x;

  if (left >= tangent.x) return Path{{OnEndSlant(plan, left), OnEndSlant(plan, right)}};

  Path path;
  if (left >= arc_start && right >= tangent.x) {
    path.corners = {arc.At(arc.AngleAt(left))};
    FollowArc(path, arc, arc.AngleAt(left), arc.AngleAt(tangent.x));
    path.corners.insert(path.corners.end(), {tangent, OnEndSlant(plan, right)});
  } else if (left > arc_start) {
    return std::nullopt;
  } else if (right <= tangent.x) {
    path.corners = {OnLevel(plan, left)};
    FollowArc(path, arc, 0, arc.AngleAt(right));
    path.corners.push_back(arc.At(arc.AngleAt(right)));
    if (right == plan.course.end.x) path.corners.push_back(plan.centre.end);
  } else {
    path.corners = {
        OnLevel(plan, left), {arc_start, plan.centre.level}, tangent, OnEndSlant(plan, right)};
    Draw_EndCorner_Arc(path, 2, arc, plan.corner_node_count);
  }
  return path;
}

}  // namespace

std::optional<Path> HolidayPiece(const LinePlan& plan, ColumnSpan column) {
  const auto [left, right] = column;
  if (left >= right) return std::nullopt;

  if (IsDiagonal(plan.form)) {
    const int down = plan.form == LineFormCode::kDescending ? 1 : -1;
    return Path{{OnSlant(plan.centre.start, plan.diagonal_angle, down, left),
                 OnSlant(plan.centre.start, plan.diagonal_angle, down, right)}};
  }
  if (HasStartCorner(plan.form) && left < plan.flat_from) return StartCornerPiece(plan, column);
  if (HasEndCorner(plan.form) && right > plan.flat_to) return EndCornerPiece(plan, column);

  const float level = plan.centre.level;
  const bool ends_flat = HasStartCorner(plan.form) && !HasEndCorner(plan.form);
  return Path{{{left, level}, ends_flat ? OnLevel(plan, right) : Point{right, level}}};
}

}  // namespace tarvelo
