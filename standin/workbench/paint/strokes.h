// The outlines of lines: their dashes, compound styles and arrowheads.
#pragma once

#include "paint/canvas.h"

namespace tarvelo::workbench {

// Styles and sizes are Excel's numbers.
struct ArrowTip {
  int32_t style = 1;
  int32_t length = 2;
  int32_t width = 2;
};

struct Pen {
  // In pixels.
  double width = 1;
  int32_t dash = 1;
  int32_t compound = 1;
  ArrowTip begin;
  ArrowTip end;
  // Arrowheads are sized by the line's width, but no smaller than this width would make them.
  double least_tip_unit = 1;
};

// What to fill in order to draw the path. A path that ends where it begins has no arrowheads.
std::vector<Path> Stroke(Path path, const Pen& pen);
// Angles are in degrees, clockwise from three o'clock.
Path EllipseArc(Spot centre, Spot radii, double from = 0, double sweep = 360);
Spot Rotated(Spot spot, Spot centre, double degrees);
double DistanceToPath(Spot spot, const Path& path);

}  // namespace tarvelo::workbench
