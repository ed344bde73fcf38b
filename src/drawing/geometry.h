// The vocabulary of a process line's geometry. Places are points on the sheet in single precision,
// y growing downwards; angles are radians from the vertical.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include "excel/geometry.h"

namespace tarvelo {

using excel::Point;

inline constexpr float kPi = 3.1415927F;
inline constexpr float kHalfPi = 1.5707964F;

// Arithmetic that fails as an Error, so that no infinity or NaN reaches a shape.
double Divide(double dividend, double divisor);
float Single(double value);
Point PointAt(double x, double y);
// Rounds down.
int32_t WholePart(double value);

struct Cell {
  int32_t row = 0;
  int32_t column = 0;
  auto operator<=>(const Cell&) const = default;
};

// A line's cells are named by the row whose bottom edge, and the column whose left edge, the point
// lies on. A point on the sheet's top edge is in row 0.
struct LineCells {
  Cell start;
  Cell bend;
  Cell end;
  bool operator==(const LineCells&) const = default;
};

// Where a line is to run. The end is never left of the start.
struct Course {
  LineCells cells;
  Point start;
  // Its y is the level of the flat part. Its x matters only to an upright line.
  Point bend;
  Point end;
  bool operator==(const Course&) const = default;
};

// In whole points.
struct LabelPosition {
  int32_t left = 0;
  int32_t top = 0;
  bool operator==(const LabelPosition&) const = default;
};

enum class LineFormCode {
  kFlat = 1,
  kUpwards,
  kDownwards,
  kDescending,
  kAscending,
  kRisingStart,
  kFallingStart,
  kFallingEnd,
  kRisingEnd,
  // Rises, runs across and falls.
  kArch,
  // Falls, runs across and rises.
  kTrough,
};

// Nothing for a course whose rows and points contradict one another.
std::optional<LineFormCode> ChooseForm(const Course& course);

bool IsDiagonal(LineFormCode form);
bool IsCornered(LineFormCode form);
bool HasStartCorner(LineFormCode form);
bool HasEndCorner(LineFormCode form);
// 1 when a cornered form's flat part lies above its slanted ends, -1 when it lies below them.
int LevelSide(LineFormCode form);

// A node that is put into a finished freeform. Excel drops a node that lands on top of its
// neighbour, so it is first parked elsewhere and then moved into place.
struct InsertedNode {
  // Counted from 1, among the nodes that the freeform has by then.
  int32_t after = 0;
  Point parked;
  Point position;
};

// A polyline, in the two steps in which Excel is made to build it.
struct Path {
  std::vector<Point> corners;
  std::vector<InsertedNode> inserted;
};

}  // namespace tarvelo
