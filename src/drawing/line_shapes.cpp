// Turns the plan of a process line into shapes.
#include "drawing/line_shapes.h"

#include "excel/versions.h"

namespace tarvelo {
namespace {

// A straight double line is one stroke in a compound style, which needs width to show its gap.
constexpr float kUsualDoubleWeight = 3;
// Takes the place of a weight of exactly 3 on a straight double line; one of 4.5 keeps its 4.5.
constexpr float kCompoundDoubleWeight = 6;
// Each of the two strokes of a cornered double line has this weight, whatever the style asks for.
constexpr float kDoubleStrokeWeight = 1.5F;
// A holiday piece is this much wider than the line that it covers.
constexpr float kSingleCover = 0.5F;
constexpr float kDoubleCover = 2;

// The adjustment that sets a block arc's thickness, before and since version 12.
constexpr int32_t kOldInnerRadius = 2;
constexpr int32_t kThickness = 3;

// A half joint bulges upwards until it is turned.
constexpr float kBulgeUp = 0;
constexpr float kBulgeRight = 90;
constexpr float kBulgeDown = 180;
constexpr float kBulgeLeft = 270;

// What the turning of half joints goes by.
struct Bearing {
  explicit Bearing(const Course& course)
      : start_row(course.cells.start.row),
        end_row(course.cells.end.row),
        upright(course.cells.start.column == course.cells.end.column &&
                course.start.x == course.bend.x),
        sags(course.cells.bend.row > start_row && course.cells.bend.row > end_row),
        from(course.start.y),
        level(course.bend.y),
        to(course.end.y) {}

  int32_t start_row;
  int32_t end_row;
  bool upright;
  bool sags;
  // Heights of the start, the bend and the end, which grow downwards like the rows.
  float from;
  float level;
  float to;
};

// The bulge faces the way the line leaves. Heights of 100, 150 and 200 go down, which gives 180;
// 100, 100 and 200 start level, which gives 90. Downwards is tested first, so that an upright or
// sagging line is not taken for a level one.
float StartJointRotation(const Bearing& line) {
  const bool leaves_downwards = line.sags || (line.upright && line.start_row < line.end_row) ||
                                (line.from < line.level && line.level <= line.to);
  if (leaves_downwards) return kBulgeDown;
  return line.from == line.level ? kBulgeRight : kBulgeUp;
}

// The bulge faces back along the line. With heights of 200, 200 and 100 the last stretch climbs,
// so the end is reached from below and the result is 180; with 100, 200 and 200 it is level, which
// gives 270.
float EndJointRotation(const Bearing& line) {
  const bool arrives_from_below = line.sags || (line.upright && line.start_row > line.end_row) ||
                                  (line.from >= line.level && line.level > line.to);
  if (arrives_from_below) return kBulgeDown;
  return line.level == line.to ? kBulgeLeft : kBulgeUp;
}

// Builds the shapes from back to front, because a new shape lands on top of the earlier ones. It
// holds only references, so the sketch, the plan and the style must outlive it.
class LinePainter {
 public:
  LinePainter(Sketch& sketch, const LinePlan& plan, const LineStyle& style)
      : sketch_(sketch), plan_(plan), style_(style) {}

  NamedShape Paint(std::span<const ColumnSpan> holidays) {
    std::vector<NamedShape> layers;
    // A double line gets the white layer even at factor 1, where that is as wide as the style's
    // weight.
    if (style_.margin_factor > 1 || IsDouble()) layers.push_back(Margin());
    layers.push_back(LineWithJoints());
    const NamedShape line = sketch_.Group(layers);
    const std::optional<NamedShape> pieces = HolidayPieces(holidays);
    return pieces ? sketch_.Group({line, *pieces}) : line;
  }

 private:
  bool IsDouble() const { return plan_.kind == LineKind::kDouble; }
  bool IsOldExcel() const { return style_.excel_version < excel::kExcel2007; }

  NamedShape Trace(const Path& path) {
    if (IsCornered(plan_.form)) return sketch_.Freeform(path);
    return IsOldExcel() ? sketch_.Line(path) : sketch_.StraightFreeform(path);
  }

  NamedShape Margin() {
    NamedShape margin = Trace(plan_.margin);
    const excel::LineFormat line = margin.shape.Line();
    line.SetWeight(Single(double{style_.weight} * style_.margin_factor));
    line.ForeColor().SetRgb(excel::rgbWhite);
    margin.shape.Fill().SetVisible(false);
    return margin;
  }

  float StrokeWeight() const {
    if (!IsDouble()) return style_.weight;
    if (IsCornered(plan_.form)) return kDoubleStrokeWeight;
    return style_.weight == kUsualDoubleWeight ? kCompoundDoubleWeight : style_.weight;
  }

  bool TakesCompoundStyle(const excel::Shape& stroke) const {
    // A cornered double line already has two strokes with a gap between them, so neither takes the
    // style.
    if (IsDouble()) return !IsCornered(plan_.form);
    const bool flat_or_diagonal = plan_.form == LineFormCode::kFlat || IsDiagonal(plan_.form);
    // The type is read after the nodes are in, so an old Excel's line that they turned into a
    // freeform fails this test.
    return (!IsOldExcel() && flat_or_diagonal) || stroke.Type() == excel::msoLine;
  }

  // Not on each of two strokes, and not on Excel 97's straight waves.
  bool TakesArrowheads() const {
    if (IsCornered(plan_.form)) return !IsDouble();
    return style_.excel_version != excel::kExcel97 || !IsWave(plan_.kind);
  }

  NamedShape Stroke(const Path& path) {
    NamedShape stroke = Trace(path);
    stroke.shape.Fill().SetVisible(false);
    const excel::LineFormat line = stroke.shape.Line();
    line.SetDashStyle(style_.dash);
    line.SetWeight(StrokeWeight());
    // The kind's own value is passed as Excel's number for the style, so renumbering LineKind
    // would change the look.
    if (TakesCompoundStyle(stroke.shape)) line.SetStyle(static_cast<int32_t>(plan_.kind));
    if (style_.arrowheads && TakesArrowheads()) {
      line.SetBeginArrowhead(style_.arrowheads->start);
      line.SetEndArrowhead(style_.arrowheads->end);
    }
    return stroke;
  }

  NamedShape Joint(JointShape form, Point centre, float radius, float rotation) {
    const bool half = form == JointShape::kHalf;
    // Centre (100, 50) and radius 4 give a box at (96, 46) that is 8 wide and 8 high.
    NamedShape joint =
        sketch_.AutoShape(half ? excel::msoShapeBlockArc : excel::msoShapeOval,
                          {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
    if (half) {
      // An arc as thick as its radius is a half disc.
      joint.shape.SetAdjustment(IsOldExcel() ? kOldInnerRadius : kThickness,
                                IsOldExcel() ? 0 : radius);
      if (rotation != kBulgeUp) joint.shape.SetRotation(rotation);
    }
    StyleJoint(joint.shape);
    return joint;
  }

  void StyleJoint(const excel::Shape& joint) const {
    const excel::LineFormat outline = joint.Line();
    outline.SetDashStyle(style_.joints.dash);
    outline.SetStyle(style_.joints.compound);
    outline.SetWeight(style_.joints.weight);
    const excel::FillFormat fill = joint.Fill();
    fill.SetVisible(true);
    fill.Solid();
    // The third compound style stands for a filled joint.
    if (style_.joints.compound == excel::msoLineThinThick) {
      fill.ForeColor().SetRgb(style_.color);
    } else {
      // Solid and opaque, so the joint hides the end of the line beneath it.
      fill.ForeColor().SetSchemeColor(excel::kSchemeWindowBackground);
    }
    fill.SetTransparency(0);
  }

  NamedShape LineWithJoints() {
    std::vector<NamedShape> strokes;
    for (const Path& path : plan_.strokes) strokes.push_back(Stroke(path));
    std::vector<NamedShape> members{sketch_.Group(strokes)};

    const Bearing bearing{plan_.course};
    if (style_.joints.start != JointShape::kNone) {
      members.push_back(Joint(style_.joints.start, plan_.course.start, plan_.joints.start,
                              StartJointRotation(bearing)));
    }
    if (style_.joints.end != JointShape::kNone) {
      members.push_back(
          Joint(style_.joints.end, plan_.course.end, plan_.joints.end, EndJointRotation(bearing)));
    }
    NamedShape line = sketch_.Group(members);
    // Set on the outer group, this colours the strokes and the joints' outlines together. The
    // margin is not a member, so it stays white.
    line.shape.Line().ForeColor().SetRgb(style_.color);
    return line;
  }

  NamedShape Piece(const Path& path) {
    const bool straight = path.corners.size() == 2 && path.inserted.empty();
    NamedShape piece = straight ? sketch_.Line(path) : sketch_.Freeform(path);
    piece.shape.ZOrder(excel::msoBringToFront);
    const excel::LineFormat line = piece.shape.Line();
    line.SetWeight(style_.weight + (IsDouble() ? kDoubleCover : kSingleCover));
    // White dots let the line's own colour through in their gaps, so a solid line looks dotted
    // here.
    line.SetDashStyle(excel::msoLineSquareDot);
    line.SetStyle(excel::msoLineSingle);
    line.SetTransparency(0);
    line.SetVisible(true);
    line.ForeColor().SetSchemeColor(excel::kSchemeWhite);
    line.BackColor().SetRgb(excel::rgbWhite);
    piece.shape.Fill().SetVisible(false);
    return piece;
  }

  std::optional<NamedShape> HolidayPieces(std::span<const ColumnSpan> holidays) {
    std::optional<NamedShape> pieces;
    for (const ColumnSpan column : holidays) {
      const std::optional<Path> path = HolidayPiece(plan_, column);
      if (!path) continue;
      const NamedShape piece = Piece(*path);
      // Groups nest: a third piece is grouped with the group of the second and the first.
      pieces = pieces ? sketch_.Group({piece, *pieces}) : piece;
    }
    return pieces;
  }

  Sketch& sketch_;
  const LinePlan& plan_;
  const LineStyle& style_;
};

}  // namespace

// The sketch still holds the result, and deletes it when it ends unless Keep is called; that also
// clears up after an error halfway. The style's dots_holidays is not consulted here, so a caller
// that wants no pieces passes no columns.
NamedShape DrawLineShapes(Sketch& sketch, const LinePlan& plan, const LineStyle& style,
                          std::span<const ColumnSpan> holidays) {
  return LinePainter{sketch, plan, style}.Paint(holidays);
}

}  // namespace tarvelo
