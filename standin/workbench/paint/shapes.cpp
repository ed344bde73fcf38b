// Painting the shapes of a sheet, and finding them under the pointer.
#include "paint/shapes.h"

#include <cmath>

#include "paint/strokes.h"
#include "paint/styled_text.h"

namespace tarvelo::workbench {
namespace {

using standin::Shape;
using standin::ShapeType;

// In points.
constexpr double kLeastTipUnit = 2;
constexpr double kShadowOffset = 2;
// Added to half the line's weight, so that a thin line can still be hit.
constexpr double kReachOfPointer = 2;
constexpr COLORREF kMissingPictureColor = RGB(200, 200, 200);

// Such shapes take their outline from their nodes, and the pointer must be near the line itself to
// hit them.
bool IsOpen(const Shape& shape) {
  return shape.type == ShapeType::kLine || shape.type == ShapeType::kFreeform;
}

// A band along the upper half of the ellipse, unless the adjustments say otherwise.
Path BlockArc(const std::vector<float>& adjustments, Spot centre, Spot radii) {
  double from = 180;
  double to = 0;
  double hole = 0.5;
  // One angle is enough here, as the other end mirrors it across the vertical axis. The second
  // value is the hole's share of the full width, hence the doubling: -180 and 0.25 give the same
  // band as the defaults.
  if (adjustments.size() == 2) {
    from = -adjustments[0];
    to = 180 - from;
    hole = 2 * adjustments[1];
  } else if (adjustments.size() == 3) {
    // Both angles are given, and the third value is the band's thickness as a share of the full
    // width: 0.25 leaves a hole of 0.5.
    from = adjustments[0];
    to = adjustments[1];
    hole = 1 - 2 * adjustments[2];
  }
  // Brings the sweep to at least 0 and below 360. As fmod keeps the sign, 360 is added before the
  // second one: from 180 to 0 gives -180, then 180.
  const double sweep = std::fmod(std::fmod(to - from, 360) + 360, 360);
  Path outline = EllipseArc(centre, radii, from, sweep);
  // Runs backwards from where the outer arc ended, so that both join into one outline around the
  // band. The hole is kept from turning inside out or outgrowing the ellipse.
  const Path inner = EllipseArc(centre, radii * std::clamp(hole, 0.0, 1.0), from + sweep, -sweep);
  outline.insert(outline.end(), inner.begin(), inner.end());
  outline.push_back(outline.front());
  return outline;
}

Path OutlineOf(const Shape& shape, const Viewport& view) {
  const standin::Box box = shape.Bounds();
  const Spot from = view.SpotOf({box.left, box.top});
  const Spot to = view.SpotOf({box.left + box.width, box.top + box.height});
  const Spot centre = (from + to) * 0.5;
  const bool automatic = shape.type == ShapeType::kAutoShape;
  Path outline;
  if (IsOpen(shape)) {
    for (const standin::Point node : shape.nodes) outline.push_back(view.SpotOf(node));
  } else if (automatic && shape.auto_shape_type == standin::kOval) {
    outline = EllipseArc(centre, to - centre);
  } else if (automatic && shape.auto_shape_type == standin::kBlockArc) {
    outline = BlockArc(shape.adjustments, centre, to - centre);
  } else {
    // Every other kind is painted as its box. The first corner is repeated to close the outline,
    // because a path does not close by itself when it is stroked or measured.
    outline = {from, {to.x, from.y}, to, {from.x, to.y}, from};
  }
  // Rotation comes last and in pixels, about the centre of the shape's box, and applies to nodes
  // as well.
  for (Spot& spot : outline) spot = Rotated(spot, centre, shape.rotation);
  return outline;
}

Pen PenOf(const standin::LineFormat& line, const Viewport& view) {
  // At least one pixel wide, so that a thin line does not vanish when the sheet is shown small.
  return {.width = std::max(1.0, view.Pixels(line.weight)),
          .dash = line.dash_style,
          .compound = line.style,
          .begin = {line.begin_arrowhead_style, line.begin_arrowhead_length,
                    line.begin_arrowhead_width},
          .end = {line.end_arrowhead_style, line.end_arrowhead_length, line.end_arrowhead_width},
          .least_tip_unit = view.Pixels(kLeastTipUnit)};
}

// Every preset is painted as a plain offset, towards the side on which its shadow falls.
Spot ShadowDirection(int32_t preset) {
  // The vertical axis points down, so {-1, -1} is up and to the left. A preset not listed falls to
  // the lower right.
  switch (preset) {
    case 1:
    case 3:
    case 9:
    case 10:
    case 11:
    case 13:
      return {-1, -1};
    case 2:
    case 4:
    case 12:
      return {1, -1};
    case 5:
    case 7:
    case 15:
      return {-1, 1};
    default:
      return {1, 1};
  }
}

void PaintShadow(Canvas& canvas, const Viewport& view, const standin::ShadowFormat& shadow,
                 std::vector<Path> outlines) {
  // Applied to both axes, so the shadow lies 2 points across and 2 points up or down.
  const Spot offset = ShadowDirection(shadow.type) * view.Pixels(kShadowOffset);
  for (Path& outline : outlines) {
    for (Spot& spot : outline) spot = spot + offset;
  }
  canvas.Fill(outlines, shadow.color.rgb, 1 - shadow.transparency);
}

void PaintFrameText(Canvas& canvas, const Viewport& view, const Shape& shape) {
  const standin::TextFrame& frame = shape.text_frame;
  const RECT place = view.PlaceOf(shape.frame);
  RECT box = place;
  const auto margin = static_cast<int>(view.Pixels(standin::TextFrame::kMargin));
  // Only the box shrinks. The text is clipped at the full frame, and so may touch the margins.
  InflateRect(&box, -margin, -margin);
  // A box that sizes itself does so by estimated widths, which must not cut its text.
  DrawLettering(canvas,
                {.letters = StyledLetters(frame.text, frame.font, frame.character_colors, view),
                 .horizontal = AlignOf(frame.horizontal_alignment),
                 .vertical = AlignOf(frame.vertical_alignment),
                 .stacked = frame.orientation != standin::kHorizontalText,
                 .wrap = !frame.auto_size},
                box, frame.auto_size ? canvas.Bounds() : place);
}

// Paints from back to front: shadow, fill, line, text. A picture ends early, without any of these.
void PaintShape(Canvas& canvas, const Viewport& view, const Shape& shape) {
  if (shape.type == ShapeType::kPicture) {
    const RECT place = view.PlaceOf(shape.frame);
    // A picture that cannot be read leaves a grey area, so that its place on the sheet stays
    // visible.
    if (!canvas.DrawPicture(shape.picture_path, place)) canvas.Fill(place, kMissingPictureColor);
    return;
  }
  const std::vector<Path> inside{OutlineOf(shape, view)};
  std::vector<Path> stroke;
  // The line as outlines to be filled. It stays empty when the line is hidden, and filling it then
  // paints nothing.
  if (shape.line.visible) stroke = Stroke(inside.front(), PenOf(shape.line, view));
  if (shape.shadow.visible)
    PaintShadow(canvas, view, shape.shadow, shape.fill.visible ? inside : stroke);
  if (shape.fill.visible) canvas.Fill(inside, shape.fill.color.rgb, 1 - shape.fill.transparency);
  canvas.Fill(stroke, shape.line.color.rgb, 1 - shape.line.transparency);
  PaintFrameText(canvas, view, shape);
}

// The shape's visible parts, from back to front.
void CollectVisible(const Shape& shape, std::vector<const Shape*>& parts) {
  // A hidden group hides its members too, whatever they say themselves. A visible group adds only
  // its members, as it has no look of its own.
  if (!shape.visible) return;
  if (shape.type != ShapeType::kGroup) parts.push_back(&shape);
  for (const standin::ShapePtr& member : shape.members) CollectVisible(*member, parts);
}

std::vector<const Shape*> VisibleParts(const Shape& shape) {
  std::vector<const Shape*> parts;
  CollectVisible(shape, parts);
  return parts;
}

// Whether the shape's frame, with room for its line and arrowheads, reaches into an area.
bool IsNear(const Shape& shape, const Viewport& view, const RECT& area) {
  constexpr double kWidestTip = 5;
  RECT place = view.PlaceOf(shape.Bounds());
  // The reach of the largest arrowhead, counted in line weights but with at least kLeastTipUnit
  // for each: a line of 1 point gets 10 points of room.
  const auto room = static_cast<int>(
      view.Pixels(kWidestTip * std::max<double>(shape.line.weight, kLeastTipUnit)));
  // Must come before the intersection, because a level or upright line has an empty box, which
  // would meet nothing.
  InflateRect(&place, room, room);
  return IntersectRect(&place, &place, &area);
}

bool IsHit(const Shape& part, const Viewport& view, POINT pixel) {
  // The cheap test goes first and spares most shapes the building of an outline. The pixel becomes
  // an area of 1 by 1, since an empty one would never match.
  if (!IsNear(part, view, {pixel.x, pixel.y, pixel.x + 1, pixel.y + 1})) return false;
  const RECT place = view.PlaceOf(part.Bounds());
  // A closed shape is hit anywhere in its box, even if it has no fill.
  if (!IsOpen(part) && PtInRect(&place, pixel)) return true;
  // Measures from the pixel's middle. For a line of 1 point the limit is 2.5 points: half its
  // weight plus the reach.
  return DistanceToPath({pixel.x + 0.5, pixel.y + 0.5}, OutlineOf(part, view)) <=
         view.Pixels(part.line.weight / 2 + kReachOfPointer);
}

}  // namespace

void PaintShapes(Canvas& canvas, const Viewport& view) {
  for (const standin::ShapePtr& shape : view.Sheet().shapes.All()) {
    for (const Shape* part : VisibleParts(*shape)) {
      // Later shapes cover earlier ones, an order ShapeAt has to follow in reverse. Parts out of
      // sight are skipped.
      if (IsNear(*part, view, canvas.Bounds())) PaintShape(canvas, view, *part);
    }
  }
}

standin::ShapePtr ShapeAt(const Viewport& view, POINT pixel) {
  const std::vector<standin::ShapePtr>& shapes = view.Sheet().shapes.All();
  // From the topmost shape down, so the one seen at the pixel wins. A hit on a member returns the
  // whole group.
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
    for (const Shape* part : VisibleParts(**shape)) {
      if (IsHit(*part, view, pixel)) return *shape;
    }
  }
  return nullptr;
}

std::optional<POINT> PixelOn(const standin::ShapePtr& shape, const Viewport& view,
                             const RECT& bounds) {
  for (const Shape* part : VisibleParts(*shape)) {
    const Path outline = OutlineOf(*part, view);
    for (size_t index = 1; index < outline.size(); ++index) {
      // The middle of a stretch is tried first and its corner last: from 10 to 50 the order is 30,
      // 20, 40, 10.
      for (const double share : {0.5, 0.25, 0.75, 0.0}) {
        const Spot spot = outline[index - 1] + (outline[index] - outline[index - 1]) * share;
        const POINT pixel{std::lround(spot.x), std::lround(spot.y)};
        // Asking ShapeAt rules out spots covered by another shape. It answers with whole groups,
        // so the shape given must be one of the sheet's own and not a group's member.
        if (PtInRect(&bounds, pixel) && ShapeAt(view, pixel) == shape) return pixel;
      }
    }
  }
  // Reached when the shape is hidden, lies outside the bounds, or is covered at every spot tried.
  return std::nullopt;
}

}  // namespace tarvelo::workbench
