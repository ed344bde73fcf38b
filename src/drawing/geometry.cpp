// Checked arithmetic, and the choice among the eleven forms of a process line.
#include "drawing/geometry.h"

#include <cmath>
#include <limits>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {

using enum LineFormCode;

double Divide(double dividend, double divisor) {
  if (divisor == 0) throw Error(kDivisionByZero);
  return dividend / divisor;
}

float Single(double value) {
  // A NaN needs its own test, because every comparison with it is false and it would pass the
  // range check. Infinity is caught by the comparison with the largest float.
  if (std::isnan(value) || std::abs(value) > std::numeric_limits<float>::max()) {
    throw Error(kOverflow);
  }
  return static_cast<float>(value);
}

Point PointAt(double x, double y) { return {Single(x), Single(y)}; }

// The floor is taken before the conversion, so -2.5 becomes -3 whatever rounding ToInt32 applies.
int32_t WholePart(double value) { return ToInt32(std::floor(value)); }

std::optional<LineFormCode> ChooseForm(const Course& course) {
  const auto& [start, bend, end] = course.cells;
  const float from = course.start.y;
  const float level = course.bend.y;
  const float to = course.end.y;

  if (from == level && level == to) return kFlat;
  // This must come before the tests on levels, since an upright line's bend can also lie between
  // its ends. The direction is taken from the rows, not from the points.
  if (start.column == end.column && course.start.x == course.bend.x) {
    return start.row > end.row ? kUpwards : kDownwards;
  }
  if (from < level && level < to) return kDescending;
  if (from > level && level > to) return kAscending;
  // A smaller y is higher on the sheet: from 80 to a level of 50, the start rises.
  if (level == to) return from > level ? kRisingStart : kFallingStart;
  if (from == level) return level < to ? kFallingEnd : kRisingEnd;
  // What remains has its level beyond both ends. Rows alone now decide: 5, 3, 6 is an arch, 3, 5,
  // 3 a trough, and 5, 5, 6 neither.
  if (bend.row < start.row && bend.row < end.row) return kArch;
  if (bend.row > start.row && bend.row > end.row) return kTrough;
  return std::nullopt;
}

bool IsDiagonal(LineFormCode form) { return form == kDescending || form == kAscending; }

// Relies on the enum's order: the cornered forms are the values from kRisingStart on, so a new
// form has to be placed accordingly.
bool IsCornered(LineFormCode form) { return form >= kRisingStart; }

bool HasStartCorner(LineFormCode form) {
  return form == kRisingStart || form == kFallingStart || form >= kArch;
}

bool HasEndCorner(LineFormCode form) { return form >= kFallingEnd; }

int LevelSide(LineFormCode form) {
  return form == kRisingStart || form == kFallingEnd || form == kArch ? 1 : -1;
}

}  // namespace tarvelo
