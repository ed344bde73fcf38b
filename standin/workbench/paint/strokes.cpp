// The outlines of lines: their dashes, compound styles and arrowheads.
#include "paint/strokes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "excel/constants.h"

namespace tarvelo::workbench {
namespace {

using namespace excel;

// Turns a line into closed outlines that a canvas can fill. Stroke drops repeated spots, puts
// arrowheads on an open path while shortening it beneath them, cuts the rest into dashes, and
// gives each dash one band for each strand of a compound line. All outlines pass through
// AddClockwise, so overlapping pieces merge instead of cancelling out. The last functions make
// arcs, rotate spots and measure distances with the same vector helpers, with y growing downwards.
constexpr double kSameSpot = 1e-3;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Marks and gaps in turn, in line widths.
const std::map<int32_t, std::vector<double>> kDashes = {
    {msoLineSquareDot, {1, 1}},     {msoLineRoundDot, {1, 1}},
    {msoLineSysDot, {1, 1}},        {msoLineDash, {4, 3}},
    {msoLineDashDot, {4, 3, 1, 3}}, {msoLineDashDotDot, {8, 3, 1, 3, 1, 3}},
    {msoLineLongDash, {8, 3}},      {msoLineLongDashDot, {8, 3, 1, 3}}};

// One strand of a compound line, in line widths.
struct Strand {
  // The middle of the strand, measured from the middle of the line; positive is to the right of
  // the direction of travel. An offset of 0.2 with a width of 0.6 covers -0.1 to 0.5.
  double offset = 0;
  double width = 1;
};

// The strands of each style reach from -0.5 to 0.5, so a compound line is as wide as a simple one.
// Stroke draws a style that is not listed here as one full strand.
const std::map<int32_t, std::vector<Strand>> kStrands = {
    {msoLineThinThin, {{-1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3}}},
    {msoLineThinThick, {{-0.4, 0.2}, {0.2, 0.6}}},
    {msoLineThickThin, {{-0.2, 0.6}, {0.4, 0.2}}},
    {msoLineThickBetweenThin, {{-5.0 / 12, 1.0 / 6}, {0, 1.0 / 3}, {5.0 / 12, 1.0 / 6}}}};

double Length(Spot vector) { return std::hypot(vector.x, vector.y); }
double Dot(Spot one, Spot other) { return one.x * other.x + one.y * other.y; }
Spot Normal(Spot direction) { return {-direction.y, direction.x}; }
// The lower limit on the length makes two equal spots give a zero vector instead of a division by
// zero.
Spot Direction(Spot from, Spot to) { return (to - from) * (1 / std::max(Length(to - from), 1e-9)); }
bool Coincide(Spot one, Spot other) { return Length(one - other) < kSameSpot; }

// Overlapping outlines add up only if they all run the same way round.
void AddClockwise(Path outline, std::vector<Path>& outlines) {
  // The sum is twice the signed area. With y downwards it is positive for a clockwise outline:
  // (0,0), (1,0), (1,1) gives 1.
  double area = 0;
  for (size_t index = 0; index < outline.size(); ++index) {
    area += Dot(Normal(outline[index]), outline[(index + 1) % outline.size()]);
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  outlines.push_back(std::move(outline));
}

// From a corner to where the lines one unit beside its two legs meet; sharp corners are cut short.
Spot Mitre(Spot before, Spot after) {
  constexpr double kSharpest = 0.3;
  // On a straight run both normals are equal and the result is that normal, of length 1. At a
  // right angle the dot product is 0 and the sum of the normals has length 1.41. The limit of 0.3
  // takes over when the path nearly doubles back, where the true meeting point would run off
  // towards infinity.
  return (Normal(before) + Normal(after)) * (1 / std::max(1 + Dot(before, after), kSharpest));
}

void AddSolid(const Path& path, Strand strand, std::vector<Path>& outlines) {
  const double near_side = strand.offset - strand.width / 2;
  const double far_side = strand.offset + strand.width / 2;
  const size_t legs = path.size() - 1;
  const bool closed = Coincide(path.front(), path.back());
  const auto leg = [&](size_t index) { return Direction(path[index], path[index + 1]); };
  for (size_t index = 0; index < legs; ++index) {
    const Spot from = path[index];
    const Spot to = path[index + 1];
    const Spot side = Normal(leg(index));
    // A closed path has a joint at its last spot too, with the first leg as the next one.
    const bool goes_on = index + 1 < legs || closed;
    const Spot next = goes_on ? leg((index + 1) % legs) : leg(index);
    AddClockwise({from + side * near_side, to + side * near_side, to + side * far_side,
                  from + side * far_side},
                 outlines);
    // Two quadrilaterals, one for each edge of the strand, fill the joint between the end of this
    // leg and the start of the next. At the end of an open path the next leg is this one, and they
    // shrink to nothing.
    for (const double edge : {near_side, far_side}) {
      AddClockwise({to + Mitre(leg(index), next) * strand.offset, to + side * edge,
                    to + Mitre(leg(index), next) * edge, to + Normal(next) * edge},
                   outlines);
    }
  }
}

std::vector<Path> Dashed(const Path& path, const Pen& pen) {
  const auto found = kDashes.find(pen.dash);
  if (found == kDashes.end()) return {path};
  const std::vector<double>& lengths = found->second;
  std::vector<Path> marks{{path.front()}};
  size_t step = 0;
  // What is left of the current mark or gap carries over from leg to leg, so a dash can bend
  // around a corner. Even steps are marks and odd ones gaps. With width 2 and lengths {4, 3}, a
  // path of 20 pixels gets marks from 0 to 8 and from 14 to 20.
  double left = lengths.front() * pen.width;
  for (size_t index = 1; index < path.size(); ++index) {
    Spot at = path[index - 1];
    while (Length(path[index] - at) > left) {
      at = at + Direction(at, path[index]) * left;
      // The end of a gap opens a new mark here; the end of a mark only adds its last spot.
      if (step % 2 != 0) marks.emplace_back();
      marks.back().push_back(at);
      left = lengths[++step % lengths.size()] * pen.width;
    }
    left -= Length(path[index] - at);
    if (step % 2 == 0) marks.back().push_back(path[index]);
  }
  return marks;
}

void Shorten(Path& path, double length) {
  // Legs that the cut swallows whole are dropped, but two spots remain. With legs of 10 and 3 and
  // a cut of 5, the last leg goes and the first keeps 8.
  while (path.size() > 2 && Length(path.back() - path[path.size() - 2]) <= length) {
    length -= Length(path.back() - path[path.size() - 2]);
    path.pop_back();
  }
  const Spot before = path[path.size() - 2];
  // A remnant longer than kSameSpot keeps the last two spots apart, so the path still has a
  // direction for the other arrowhead.
  const double kept = std::max(Length(path.back() - before) - length, 2 * kSameSpot);
  path.back() = before + Direction(before, path.back()) * kept;
}

// Puts the arrowhead on the path's last point, and takes the path back from under its tip.
void AddTip(Path& path, const ArrowTip& tip, const Pen& pen, std::vector<Path>& outlines) {
  constexpr double kUnitsBySize[] = {2, 3, 5};
  const auto size = [&](int32_t choice) {
    // Choices 1 to 3 stand for 2, 3 and 5 units, and others are clamped. A pen 0.5 wide with a
    // least unit of 1 gets a medium tip of 3 pixels.
    return kUnitsBySize[std::clamp(choice, 1, 3) - 1] * std::max(pen.width, pen.least_tip_unit);
  };
  const Spot point = path.back();
  const Spot forward = Direction(path[path.size() - 2], point);
  const Spot along = forward * size(tip.length);
  const Spot across = Normal(forward) * (size(tip.width) / 2);
  const Spot left = point - along - across;
  const Spot right = point - along + across;
  switch (tip.style) {
    case msoArrowheadTriangle:
      AddClockwise({left, point, right}, outlines);
      // The line stops inside the triangle: far enough back that its blunt end does not show
      // beside the point, yet still overlapping the head.
      return Shorten(path, Length(along) * 0.8);
    case msoArrowheadStealth:
      AddClockwise({left, point, right, point - along * 0.6}, outlines);
      // Slightly less than the notch's depth of 0.6, so no gap opens between the line and the
      // head.
      return Shorten(path, Length(along) * 0.55);
    case msoArrowheadOpen:
      // The bend lies one line width behind the point, because its mitre reaches forward.
      AddSolid({left, point - forward * pen.width, right}, {0, pen.width}, outlines);
      return Shorten(path, pen.width);
    case msoArrowheadDiamond:
      // A diamond or an oval is centred on the point and covers the line's end, so the path stays
      // as long as it is.
      return AddClockwise(
          {point + along * 0.5, point + across, point - along * 0.5, point - across}, outlines);
    case msoArrowheadOval: {
      Path oval = EllipseArc({}, {1, 1});
      for (Spot& spot : oval) spot = point + along * (spot.x / 2) + across * spot.y;
      return AddClockwise(oval, outlines);
    }
    default:
      return;
  }
}

}  // namespace

std::vector<Path> Stroke(Path path, const Pen& pen) {
  // Neighbours at the same spot would make a leg without direction.
  path.erase(std::unique(path.begin(), path.end(), Coincide), path.end());
  std::vector<Path> outlines;
  if (path.size() < 2) return outlines;
  if (!Coincide(path.front(), path.back())) {
    // AddTip works on the last spot, so the path is reversed after each tip. The second reversal
    // restores its order, and dashes start at the beginning.
    for (const ArrowTip& tip : {pen.end, pen.begin}) {
      AddTip(path, tip, pen, outlines);
      std::reverse(path.begin(), path.end());
    }
  }
  const auto compound = kStrands.find(pen.compound);
  for (const Path& mark : Dashed(path, pen)) {
    for (const Strand& strand :
         compound == kStrands.end() ? std::vector{Strand{}} : compound->second) {
      AddSolid(mark, {strand.offset * pen.width, strand.width * pen.width}, outlines);
    }
  }
  return outlines;
}

Path EllipseArc(Spot centre, Spot radii, double from, double sweep) {
  constexpr int kSteps = 48;
  Path arc;
  for (int step = 0; step <= kSteps; ++step) {
    const double angle = (from + sweep * step / kSteps) * kRadiansPerDegree;
    arc.push_back(centre + Spot{radii.x * std::cos(angle), radii.y * std::sin(angle)});
  }
  return arc;
}

Spot Rotated(Spot spot, Spot centre, double degrees) {
  const double angle = degrees * kRadiansPerDegree;
  return centre + (spot - centre) * std::cos(angle) + Normal(spot - centre) * std::sin(angle);
}

double DistanceToPath(Spot spot, const Path& path) {
  double nearest = HUGE_VAL;
  for (size_t index = 1; index < path.size(); ++index) {
    const Spot from = path[index - 1];
    const Spot forward = Direction(from, path[index]);
    // Clamping keeps the foot of the perpendicular on the leg; beyond its ends the distance is to
    // the end spot. A path without legs stays infinitely far away.
    const double along = std::clamp(Dot(spot - from, forward), 0.0, Length(path[index] - from));
    nearest = std::min(nearest, Length(spot - (from + forward * along)));
  }
  return nearest;
}

}  // namespace tarvelo::workbench
