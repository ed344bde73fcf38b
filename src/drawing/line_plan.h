// Works out every path of a process line before any of it is drawn.
#pragma once

#include "drawing/corners.h"
#include "drawing/geometry.h"
#include "drawing/waves.h"

namespace tarvelo {

// The numbers are also those of Excel's compound line styles.
enum class LineKind { kSingle = 1, kDouble, kSine, kZigzag };

inline bool IsWave(LineKind kind) { return kind >= LineKind::kSine; }

// 0 where the line has no joint.
struct JointRadii {
  float start = 0;
  float end = 0;
};

// The settings that decide where a line's paths run.
struct LineShape {
  LineKind kind = LineKind::kSingle;
  float weight = 0;
  CornerShape corners;
  int32_t corner_precision = 0;
  JointRadii joints;
  Wave wave;
};

// One corner of an outline: where the straight slant meets the arc, and the arc.
struct Corner {
  Point tangent;
  Arc arc;
};

// The landmarks of one stroke. A form has only the corners that it needs.
struct Outline {
  // On the joint circles.
  Point start;
  Point end;
  // The y of the flat part.
  float level = 0;
  Corner start_corner;
  Corner end_corner;
};

struct LinePlan {
  Course course;
  LineFormCode form = LineFormCode::kFlat;
  LineKind kind = LineKind::kSingle;
  // These two as finally used.
  CornerShape corners;
  JointRadii joints;
  int32_t corner_node_count = 0;
  // The angle of a diagonal form.
  float diagonal_angle = 0;
  Outline centre;
  // The x where the flat part begins and ends. A straight form counts as flat throughout.
  float flat_from = 0;
  float flat_to = 0;

  // The path of the white line underneath.
  Path margin;
  // One, or the outer and the inner stroke of a double line with corners.
  std::vector<Path> strokes;
};

// Chooses the form, and makes the corners fit between the ends. Nothing when no form applies.
std::optional<LinePlan> Form_Path(const Course& course, const LineShape& shape);

}  // namespace tarvelo
