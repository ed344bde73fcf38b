// The rounded corners of a process line: their size, and the nodes of their arcs.
#pragma once

#include "drawing/geometry.h"

namespace tarvelo {

// What a line's settings ask of its corners. Fitting a short line may reduce all three.
struct CornerShape {
  float start_angle = 0;
  float end_angle = 0;
  float radius = 0;
};

struct CornerSteps {
  // The arc nodes of each corner.
  int32_t CornerNodeCount = 0;
  // The angles between neighbouring nodes of the start corner and of the end corner.
  float StepS = 0;
  float StepE = 0;
};

// As many nodes as the precision asks for, but none so close together that Excel would merge them.
CornerSteps Corner_Step(const CornerShape& corners, int32_t precision);

// The lengths of one slanted end, measured from the line's end point towards its flat part.
struct SlantBase {
  // To where the slant leaves the joint circle.
  Point joint;
  // To where the slant meets the arc.
  Point tangent;
  // Sideways to the corner's centre, and up or down to the level.
  float centre = 0;
  float height = 0;
};

struct Slant {
  float height = 0;
  float angle = 0;
  float corner_radius = 0;
  float joint_radius = 0;
};

SlantBase Form_Base(const Slant& slant);

struct Arc {
  Point centre;
  float radius = 0;
  // The angle between neighbouring nodes.
  float step = 0;
  // 1 when the arc lies above its centre, -1 when below.
  int side = 1;

  // The angle counts from the level, positive to the right.
  Point At(double angle) const;
  // The angle of the arc's point at x; that of its nearer extreme when it does not reach so far.
  double AngleAt(double x) const;
};

// These round the corner that follows the path's node `after`: the start corner from its slant to
// the level, the end corner from the level to its slant.
void Draw_StartCorner_Arc(Path& path, int32_t after, const Arc& arc, int32_t node_count);
void Draw_EndCorner_Arc(Path& path, int32_t after, const Arc& arc, int32_t node_count);

}  // namespace tarvelo
