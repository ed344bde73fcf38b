// The paths of sine and zigzag lines.
#include "drawing/waves.h"

#include <algorithm>
#include <cmath>

#include "runtime/error.h"

namespace tarvelo {
namespace {

constexpr Point kParkedOnFlat{10, 10};
constexpr Point kParkedOnSlant{0, 0};
// Nearly three times what the dialogs allow. A damaged preset can ask for millions of nodes,
// which would keep Excel busy for hours.
constexpr double kMostNodesPerPoint = 10;

enum class Parity { kOdd, kEven };

struct Direction {
  double x = 0;
  double y = 0;
};

// One straight part of the axis, between two neighbouring corners of the path.
struct Stretch {
  // The index of its first corner.
  size_t corner = 0;
  Direction along;
  // Towards its first crest.
  Direction across;
  Point parked;
};

// `up` is 1 for a first crest above the level and -1 for one below it.
Stretch Flat(size_t corner, int up) {
  return {corner, {1, 0}, {0, static_cast<double>(-up)}, kParkedOnFlat};
}

// `down` is 1 for a falling slant and -1 for a rising one; `right` is the side of the first crest.
Stretch Slanted(size_t corner, double angle, int down, int right) {
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  return {corner, {sine, down * cosine}, {right * cosine, -right * down * sine}, kParkedOnSlant};
}

int32_t HalfWaveCount(double length, const Wave& wave, Parity parity) {
  const float nominal = Single(Divide(wave.height * double{kPi}, wave.density));
  const int32_t fitting = WholePart(Divide(length, nominal));
  const bool is_odd = fitting % 2 != 0;
  const int32_t count = is_odd == (parity == Parity::kOdd) ? fitting : WholePart(fitting + 1.0);
  return parity == Parity::kEven ? std::max(count, 2) : count;
}

// The stretches of a path are filled from the first to the last.
void Fill(Path& path, const Stretch& stretch, const Wave& wave, Parity parity = Parity::kOdd) {
  const Point from = path.corners[stretch.corner];
  const Point to = path.corners[stretch.corner + 1];
  const float length = Single(std::hypot(double{to.x} - from.x, double{to.y} - from.y));
  if (length == 0) return;

  const int32_t half_waves = HalfWaveCount(length, wave, parity);
  const double half_wave = Divide(length, half_waves);
  // A zigzag has a node on each crest; a sine curve is sampled evenly.
  const double spacing = wave.zigzag ? half_wave : Divide(half_wave, wave.divisions);
  const double first = wave.zigzag ? spacing / 2 : spacing;
  const int32_t nodes = wave.zigzag ? half_waves : WholePart(1.0 * wave.divisions * half_waves - 1);
  if (nodes > kMostNodesPerPoint * (length + 1)) throw Error(kOverflow);

  for (int32_t index = 0; index < nodes; ++index) {
    const double along = first + index * spacing;
    const double across = wave.height * std::sin(along * kPi / half_wave);
    const auto previous = static_cast<int32_t>(stretch.corner + 1 + path.inserted.size());
    path.inserted.push_back(
        {previous, stretch.parked,
         PointAt(from.x + along * stretch.along.x + across * stretch.across.x,
                 from.y + along * stretch.along.y + across * stretch.across.y)});
  }
}

Stretch StartSlant(const WaveAxis& axis) {
  return Slanted(0, axis.start_angle, -LevelSide(axis.form), -1);
}

Stretch EndSlant(size_t corner, const WaveAxis& axis) {
  return Slanted(corner, axis.end_angle, LevelSide(axis.form), 1);
}

}  // namespace

Path Draw_Wave_Straight(const WaveAxis& axis, const Wave& wave) {
  Path path{{axis.start, axis.end}};
  const int down = axis.end.y > axis.start.y ? 1 : -1;
  Fill(path, axis.form == LineFormCode::kFlat ? Flat(0, 1) : Slanted(0, axis.start_angle, down, 1),
       wave);
  return path;
}

Path Draw_Wave_StartSlope(const WaveAxis& axis, const Wave& wave) {
  Path path{{axis.start, {axis.flat_from, axis.level}, axis.end}};
  if (!wave.flat_only) Fill(path, StartSlant(axis), wave);
  Fill(path, Flat(1, LevelSide(axis.form)), wave);
  return path;
}

Path Draw_Wave_EndSlope(const WaveAxis& axis, const Wave& wave) {
  // The first crest always points up. An even count then leads into a rising end from below.
  const Parity parity = axis.form == LineFormCode::kRisingEnd ? Parity::kEven : Parity::kOdd;
  Path path{{axis.start, {axis.flat_to, axis.level}, axis.end}};
  Fill(path, Flat(0, 1), wave, parity);
  if (!wave.flat_only) Fill(path, EndSlant(1, axis), wave, parity);
  return path;
}

Path Draw_Wave_BothSlopes(const WaveAxis& axis, const Wave& wave) {
  Path path{{axis.start, {axis.flat_from, axis.level}, {axis.flat_to, axis.level}, axis.end}};
  if (!wave.flat_only) Fill(path, StartSlant(axis), wave);
  Fill(path, Flat(1, LevelSide(axis.form)), wave);
  if (!wave.flat_only) Fill(path, EndSlant(2, axis), wave);
  return path;
}

}  // namespace tarvelo
