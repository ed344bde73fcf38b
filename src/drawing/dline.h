// The geometry of a line with slanted ends and rounded corners, as the class DLine offers it.
#pragma once

#include <optional>

#include "runtime/text.h"

// Lengths are points, y grows downwards, and angles are radians from the vertical. Both functions
// fill their outputs one after another. A result that is not finite is an overflow, and what was
// written before it stays.
namespace tarvelo::dline {

using Output = std::optional<float>&;

// The straight slant at one end of a line, between the joint and the corner.
template <class Length>
struct Slant {
  // From the joint's centre to where the slant crosses its circle.
  Length offset_x;
  Length offset_y;
  // From the joint's centre to where the corner's arc begins.
  Length rise;
  Length run;
  // From the joint's centre to the corner's, horizontally.
  Length corner_distance;
};

struct End {
  float joint_radius;
  float y;
  // The y of the line's horizontal part on this side.
  float level;
};

struct BaseEnd {
  End given;
  Slant<Output> slant;
  // From the end to its level.
  Output height;
};

// Measures both slants from one angle. `arc_step` is the angle between a corner's three arc nodes.
void Base(float angle, float corner_radius, Output arc_step, const BaseEnd& start,
          const BaseEnd& end);

struct Point {
  Output x;
  Output y;
};

struct KeisanEnd {
  float x;
  End given;
  // As Base measured it.
  Slant<float> slant;
  // Where the line meets the joint, and where the slant meets the corner's arc.
  Point joint;
  Point tangent;
  Point corner_centre;
  // Where the horizontal part stops on this side; 0 at a flat end.
  Output level_x;
};

// Places the points of a form: StartUP, StartDOWN, EndDOWN, EndUP, Trigane or Ugata. Any other name
// writes nothing, and a flat end leaves its tangent and corner centre alone.
void Keisan(TextView form, float corner_radius, const KeisanEnd& start, const KeisanEnd& end);

}  // namespace tarvelo::dline
