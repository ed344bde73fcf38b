// The paths of sine and zigzag lines.
#pragma once

#include "drawing/geometry.h"

namespace tarvelo {

struct Wave {
  bool zigzag = false;
  // Of a crest, in points.
  int32_t height = 0;
  // A half-wave is about height × π / density long.
  float density = 0;
  // The straight segments in a half-wave of a sine curve.
  int32_t divisions = 0;
  // The slanted parts of a cornered line stay straight.
  bool flat_only = false;
};

// The line that a wave winds around. A wave's corners are not rounded.
struct WaveAxis {
  LineFormCode form = LineFormCode::kFlat;
  Point start;
  Point end;
  // Of a straight form's one part, or of the slanted start.
  float start_angle = 0;
  float end_angle = 0;
  // The flat part of a cornered form.
  float level = 0;
  float flat_from = 0;
  float flat_to = 0;
};

Path Draw_Wave_Straight(const WaveAxis& axis, const Wave& wave);
Path Draw_Wave_StartSlope(const WaveAxis& axis, const Wave& wave);
Path Draw_Wave_EndSlope(const WaveAxis& axis, const Wave& wave);
Path Draw_Wave_BothSlopes(const WaveAxis& axis, const Wave& wave);

}  // namespace tarvelo
