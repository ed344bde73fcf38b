// The geometry of a line with slanted ends and rounded corners, as the class DLine offers it.
#include "drawing/dline.h"

#include <cmath>

#include "drawing/geometry.h"
#include "runtime/error.h"

namespace tarvelo::dline {
namespace {

constexpr int kArcSegments = 4;

// Where the horizontal part lies, seen from an end. The value is the sign of that way in y.
enum class Level { kAbove = -1, kFlat = 0, kBelow = 1 };

// The sign of the way in x from an end towards the middle of the line.
enum class Inwards { kRight = 1, kLeft = -1 };

struct Form {
  TextView name;
  Level start;
  Level end;
};

constexpr Form kForms[] = {
    {u"StartUP", Level::kAbove, Level::kFlat},  {u"StartDOWN", Level::kBelow, Level::kFlat},
    {u"EndDOWN", Level::kFlat, Level::kAbove},  {u"EndUP", Level::kFlat, Level::kBelow},
    {u"Trigane", Level::kAbove, Level::kAbove}, {u"Ugata", Level::kBelow, Level::kBelow},
};

// No single is exactly a right angle, so the nearest has to stand for it.
double Tangent(double angle) {
  if (std::abs(angle) == kHalfPi) throw Error(kOverflow);
  return std::tan(angle);
}

void MeasureOffset(double angle, const BaseEnd& end) {
  end.slant.offset_x = Single(end.given.joint_radius * std::sin(angle));
  end.slant.offset_y = Single(end.given.joint_radius * std::cos(angle));
}

void MeasureSlant(double angle, float corner_radius, const BaseEnd& end) {
  end.height = Single(std::abs(end.given.y - end.given.level));
  end.slant.rise = Single(*end.height - (1 - std::sin(angle)) * corner_radius);
  end.slant.run = Single(*end.slant.rise * Tangent(angle));
  end.slant.corner_distance = Single(corner_radius * std::cos(angle) + *end.slant.run);
}

void Place(const Point& point, float x, float y) {
  point.x = Single(x);
  point.y = Single(y);
}

void PlaceEnd(const KeisanEnd& end, Inwards inwards, Level level, float corner_radius) {
  const auto along = static_cast<float>(inwards);
  const auto across = static_cast<float>(level);
  const auto& [joint_radius, y, level_y] = end.given;
  if (level == Level::kFlat) {
    Place(end.joint, end.x + along * joint_radius, y);
    end.level_x = 0.0F;
    return;
  }
  const Slant<float>& slant = end.slant;
  Place(end.corner_centre, end.x + along * slant.corner_distance, level_y - across * corner_radius);
  Place(end.joint, end.x + along * slant.offset_x, y + across * slant.offset_y);
  Place(end.tangent, end.x + along * slant.run, y + across * slant.rise);
  end.level_x = end.corner_centre.x;
}

}  // namespace

void Base(float angle, float corner_radius, Output arc_step, const BaseEnd& start,
          const BaseEnd& end) {
  arc_step = Single((kHalfPi - angle) / kArcSegments);
  MeasureOffset(angle, start);
  MeasureOffset(angle, end);
  MeasureSlant(angle, corner_radius, start);
  MeasureSlant(angle, corner_radius, end);
}

void Keisan(TextView form, float corner_radius, const KeisanEnd& start, const KeisanEnd& end) {
  for (const Form& known : kForms) {
    if (known.name != form) continue;
    PlaceEnd(start, Inwards::kRight, known.start, corner_radius);
    PlaceEnd(end, Inwards::kLeft, known.end, corner_radius);
  }
}

}  // namespace tarvelo::dline
