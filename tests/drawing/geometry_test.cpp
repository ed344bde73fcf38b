// The paths of the eleven forms, their holiday pieces and the places of their labels.
#include <algorithm>

#include "drawing/holiday_pieces.h"
#include "drawing/label_layout.h"
#include "drawing/line_plan.h"
#include "near.h"

namespace tarvelo::test {
namespace {

using enum LineFormCode;
using enum LineKind;

constexpr float Degrees(float degrees) { return degrees * kPi / 180; }

// On a grid of 10 by 10 points.
Course Through(Point start, float level, Point end) {
  // A point stands for the cell whose lower left corner it is: {100, 200} is row 20, column 11.
  const auto cell = [](Point at) {
    return Cell{static_cast<int32_t>(at.y / 10), static_cast<int32_t>(at.x / 10) + 1};
  };
  // The bend lies straight above or below the start, so its height is all that has to be given.
  const Point bend{start.x, level};
  return {{cell(start), cell(bend), cell(end)}, start, bend, end};
}

LineShape Shape(LineKind kind = kSingle, float degrees = 30, float radius = 12) {
  return {.kind = kind,
          .weight = 3,
          .corners = {Degrees(degrees), Degrees(degrees), radius},
          .corner_precision = 6,
          .joints = {6, 6},
          .wave = {kind == kZigzag, 8, 3, 4, true}};
}

LineShape WithoutJoints(LineShape shape) {
  // With joints of radius 0 the strokes run from the exact start to the exact end, which keeps the
  // expected nodes of the waves simple.
  shape.joints = {};
  return shape;
}

Points Nodes(const Path& path) {
  Points nodes = path.corners;
  for (const InsertedNode& node : path.inserted) {
    // The index counts the nodes inserted before it as well, so they have to go in one by one and
    // in order. An index of 1 puts a node right behind the first.
    nodes.insert(nodes.begin() + node.after, node.position);
  }
  return nodes;
}

LinePlan Plan(const Course& course, const LineShape& shape = Shape()) {
  return Form_Path(course, shape).value();
}

Points Stroke(const Course& course, const LineShape& shape = Shape(), size_t index = 0) {
  return Nodes(Plan(course, shape).strokes.at(index));
}

// The courses below are mirror images of one another about x = 200 and y = 170.
const Course kRisingStartCourse = Through({100, 200}, 140, {300, 140});
const Course kFallingStartCourse = Through({100, 140}, 200, {300, 200});
const Course kFallingEndCourse = Through({100, 140}, 140, {300, 200});
const Course kRisingEndCourse = Through({100, 200}, 200, {300, 140});
const Course kArchCourse = Through({100, 200}, 140, {300, 200});
const Course kTroughCourse = Through({100, 140}, 200, {300, 140});

Points UpsideDown(Points points) {
  // The heights 140 and 200 add up to 340, so this swaps them.
  for (Point& point : points) point.y = 340 - point.y;
  return points;
}

Points Backwards(Points points) {
  // Mirroring about x = 200 makes the path run from right to left; reversing the nodes makes it
  // start at the left again.
  for (Point& point : points) point.x = 400 - point.x;
  std::reverse(points.begin(), points.end());
  return points;
}

// Checks all six cornered forms from the nodes of the rising start.
void ExpectCorneredForms(const LineShape& shape, size_t stroke, const Points& rising) {
  // The last node is where the rising start meets its end joint. An arch goes on into a second
  // corner instead, so that node is dropped and the mirrored corner follows.
  const Points corner{rising.begin(), rising.end() - 1};
  Points arch = corner;
  for (const Point point : Backwards(corner)) arch.push_back(point);

  EXPECT_TRUE(RunsThrough(Stroke(kRisingStartCourse, shape, stroke), rising));
  EXPECT_TRUE(RunsThrough(Stroke(kFallingStartCourse, shape, stroke), UpsideDown(rising)));
  EXPECT_TRUE(RunsThrough(Stroke(kFallingEndCourse, shape, stroke), Backwards(rising)));
  EXPECT_TRUE(RunsThrough(Stroke(kRisingEndCourse, shape, stroke), UpsideDown(Backwards(rising))));
  EXPECT_TRUE(RunsThrough(Stroke(kArchCourse, shape, stroke), arch));
  EXPECT_TRUE(RunsThrough(Stroke(kTroughCourse, shape, stroke), UpsideDown(arch)));
}

TEST(Geometry, StraightFormsRunBetweenTheJointCircles) {
  // Joints of radius 6 shorten both ends along the line. From {100, 50} to {140, 80} the direction
  // is 0.8 across and 0.6 down, so the stroke starts 4.8 and 3.6 further on, at {104.8, 53.6}. In
  // the upright cases the level has no influence, even beyond the end.
  const struct {
    Course course;
    LineFormCode form;
    Points nodes;
  } cases[] = {
      {Through({100, 50}, 50, {200, 50}), kFlat, {{106, 50}, {194, 50}}},
      {Through({100, 90}, 20, {100, 50}), kUpwards, {{100, 84}, {100, 56}}},
      {Through({100, 50}, 50, {100, 90}), kDownwards, {{100, 56}, {100, 84}}},
      {Through({100, 50}, 60, {140, 80}), kDescending, {{104.8, 53.6}, {135.2, 76.4}}},
      {Through({100, 80}, 60, {140, 50}), kAscending, {{104.8, 76.4}, {135.2, 53.6}}},
  };
  for (const auto& [course, form, nodes] : cases) {
    EXPECT_EQ(ChooseForm(course), form);
    EXPECT_TRUE(RunsThrough(Stroke(course), nodes));
  }
}

TEST(Geometry, CornersAreRounded) {
  // The slant leans 30 degrees from the upright and would meet the level at 100 + 60 * tan 30 =
  // 134.641. The arc of radius 12 begins and ends 12 * tan 30 = 6.928 from there, which gives
  // 141.569 on the level. Its 60 degrees are split into three steps of 20.
  ExpectCorneredForms(Shape(), 0,
                      {{103, 194.804},
                       {131.177, 146},
                       {133.856, 142.807},
                       {137.465, 140.724},
                       {141.569, 140},
                       {294, 140}});
}

TEST(Geometry, DoubleLinesHaveAnOuterAndAnInnerStroke) {
  // The strokes lie 1.5, half the weight, on either side of the middle line, so the arcs share a
  // centre and have radii of 13.5 and 10.5. They end on the joint circle: 300 - sqrt(36 - 2.25) =
  // 294.191.
  ExpectCorneredForms(Shape(kDouble), 0,
                      {{101.606, 194.219},
                       {129.878, 145.25},
                       {132.892, 141.658},
                       {136.952, 139.314},
                       {141.569, 138.5},
                       {294.191, 138.5}});
  ExpectCorneredForms(Shape(kDouble), 1,
                      {{104.204, 195.719},
                       {132.476, 146.75},
                       {134.82, 143.957},
                       {137.978, 142.133},
                       {141.569, 141.5},
                       {294.191, 141.5}});
  // The margin of a double line is one path along the middle, the same as the stroke of a single
  // line.
  EXPECT_TRUE(RunsThrough(Nodes(Plan(kArchCourse, Shape(kDouble)).margin), Stroke(kArchCourse)));
}

TEST(Geometry, ADoubleLineEnlargesSmallJointsAndMeetsInAPointWithoutOne) {
  LineShape shape = Shape(kDouble);
  // A joint of 0 means none and stays 0, so both strokes begin in the start point itself. The
  // small one grows from 2.5 to 3.5.
  shape.joints = {0, 2.5};
  const LinePlan plan = Plan(kArchCourse, shape);
  EXPECT_EQ(plan.joints.start, 0);
  EXPECT_EQ(plan.joints.end, 3.5);
  for (const Path& stroke : plan.strokes) EXPECT_EQ(stroke.corners.front(), kArchCourse.start);
}

TEST(Geometry, ArcNodesAreThinnedByTheTighterCorner) {
  // Both corners get the same number of nodes, though their arcs differ, so each has a step of its
  // own: 3 nodes split 85 degrees into steps of 21.25 and 45 degrees into steps of 11.25.
  // Precision 0 still gives 2 nodes, radius 0 gives none.
  const struct {
    float radius, end_degrees;
    int32_t precision, nodes;
  } cases[] = {{12, 5, 6, 4}, {40, 5, 6, 13}, {20, 45, 6, 3}, {12, 5, 0, 2}, {0, 5, 6, 0}};
  for (const auto& [radius, end_degrees, precision, nodes] : cases) {
    const CornerSteps steps = Corner_Step({Degrees(5), Degrees(end_degrees), radius}, precision);
    EXPECT_EQ(steps.CornerNodeCount, nodes);
    EXPECT_NEAR(steps.StepS, Degrees(85) / (nodes + 1), 1e-6);
    EXPECT_NEAR(steps.StepE, Degrees(90 - end_degrees) / (nodes + 1), 1e-6);
  }
}

TEST(Geometry, ShortLinesGiveUpTheirSlantAndThenTheirRadius) {
  // A slant of 30 degrees over a height of 60 needs 34.6 points, so a width of 30 makes it
  // upright. At a width of 10, radius 12 and joint 6 exceed the room by 8, which leaves a radius
  // of 4. In an arch 20 wide, two radii exceed it by 4, which leaves 8.
  const struct {
    Course course;
    CornerShape fitted;
  } cases[] = {
      {Through({100, 200}, 140, {130, 140}), {0, Degrees(30), 12}},
      {Through({100, 200}, 140, {110, 140}), {0, Degrees(30), 4}},
      {Through({100, 140}, 140, {110, 200}), {Degrees(30), 0, 4}},
      {Through({100, 200}, 140, {120, 200}), {0, 0, 8}},
      // The radius stops at 0, even where the joint alone is wider than the line.
      {Through({100, 200}, 140, {110, 200}), {0, 0, 0}},
      {Through({108, 200}, 140, {112, 140}), {0, Degrees(30), 0}},
  };
  for (const auto& [course, fitted] : cases) {
    const CornerShape corners = Plan(course).corners;
    EXPECT_FLOAT_EQ(corners.start_angle, fitted.start_angle);
    EXPECT_FLOAT_EQ(corners.end_angle, fitted.end_angle);
    EXPECT_FLOAT_EQ(corners.radius, fitted.radius);
  }
}

TEST(Waves, AStraightWaveHasAnOddNumberOfHalfWaves) {
  const auto inserted = [](LineKind kind, float length) {
    // The two ends of the line are not inserted nodes and are taken off.
    return Stroke(Through({0, 50}, 50, {length, 50}), WithoutJoints(Shape(kind))).size() - 2;
  };
  // A sine has three nodes inside each half wave and one between neighbours, so 11 half waves give
  // 11 * 4 - 1 = 43. A zigzag has its crests alone, hence 11 for the same length.
  EXPECT_EQ(inserted(kSine, 100), 43);
  EXPECT_EQ(inserted(kZigzag, 100), 11);
  EXPECT_EQ(inserted(kZigzag, 20), 3);
  // A length of 8 holds one half wave of height 8: its crest is at 50 - 8 = 42, and the nodes
  // beside it are at 50 - 8 * sin 45 = 44.343.
  EXPECT_TRUE(RunsThrough(Stroke(Through({0, 50}, 50, {8, 50}), WithoutJoints(Shape(kSine))),
                          {{0, 50}, {2, 44.343}, {4, 42}, {6, 44.343}, {8, 50}}));
}

TEST(Waves, CrestsStandAtRightAnglesToTheLine) {
  LineShape shape = WithoutJoints(Shape(kZigzag));
  // So low a density leaves a single crest over the middle of each line.
  shape.wave.density = 0.5;
  EXPECT_TRUE(RunsThrough(Stroke(Through({100, 90}, 60, {100, 50}), shape),
                          {{100, 90}, {108, 70}, {100, 50}}));
  // The middle is {120, 65}. A crest of 8 at right angles to a slope of 0.8 by 0.6 lies 4.8 to the
  // right and 6.4 up, at {124.8, 58.6}.
  EXPECT_TRUE(RunsThrough(Stroke(Through({100, 50}, 60, {140, 80}), shape),
                          {{100, 50}, {124.8, 58.6}, {140, 80}}));
  EXPECT_TRUE(RunsThrough(Stroke(Through({100, 80}, 60, {140, 50}), shape),
                          {{100, 80}, {124.8, 71.4}, {140, 50}}));
}

TEST(Waves, CorneredWavesKeepSharpCorners) {
  LineShape shape = WithoutJoints(Shape(kZigzag));
  shape.wave.density = 0.1F;
  // The corners at 130 and 270 have no arc, and the slants stay straight while flat_only is set.
  // The single crest stands over the middle of the flat part, 8 above the level.
  ASSERT_TRUE(RunsThrough(Stroke(kArchCourse, shape),
                          {{100, 200}, {130, 140}, {200, 132}, {270, 140}, {300, 200}}));

  // From here on the slants carry waves too, which adds a node between the start and the first
  // corner.
  shape.wave.flat_only = false;
  const Points rising{{100, 200}, {109.842, 166.953}, {130, 140}, {215, 132}, {300, 140}};
  EXPECT_TRUE(RunsThrough(Stroke(kRisingStartCourse, shape), rising));
  EXPECT_TRUE(RunsThrough(Stroke(kFallingStartCourse, shape), UpsideDown(rising)));
  // This form needs nodes of its own: a mirror image of the rising start would have the slant's
  // crest at {290.158, 166.953}.
  EXPECT_TRUE(RunsThrough(Stroke(kFallingEndCourse, shape),
                          {{100, 140}, {185, 132}, {270, 140}, {293.699, 165.047}, {300, 200}}));
  // The rising end has an even count, and never one of 0.
  EXPECT_TRUE(RunsThrough(Stroke(kRisingEndCourse, shape), {{100, 200},
                                                            {142.5, 192},
                                                            {227.5, 208},
                                                            {270, 200},
                                                            {285.314, 189.476},
                                                            {288.228, 152.429},
                                                            {300, 140}}));
}

TEST(Waves, AWideSlantIsSteepened) {
  const LinePlan plan = Plan(Through({100, 200}, 140, {160, 140}), WithoutJoints(Shape(kSine)));
  // At 30 degrees the slant would take 34.6 of the 60 points of width. At this angle it takes 60 *
  // 0.25 = 15, which leaves more room for the wave on the level.
  EXPECT_FLOAT_EQ(plan.corners.start_angle, std::atan(0.25F));
  EXPECT_NEAR(plan.flat_from, 114.552, 0.01);
}

TEST(Waves, DegenerateWavesAreDrawnAndImpossibleOnesRefused) {
  // The joints touch, so the wave has no length.
  EXPECT_EQ(Stroke(Through({100, 50}, 50, {112, 50}), Shape(kSine)).size(), 2);

  // The joint reaches the level, so the slant has no height.
  LineShape shape = Shape(kSine, 0);
  // The start is 10 below the level, exactly the radius of the joint, so nothing is left of the
  // slant and the flat part begins at the start's own x.
  shape.joints.start = 10;
  EXPECT_EQ(Plan(Through({100, 150}, 140, {200, 140}), shape).flat_from, 100);

  // A density that cannot give a count ends in an error, not in a plan: 0 is reported as a
  // division by zero, and the huge one below as an overflow.
  shape.wave.density = 0;
  EXPECT_EQ(ErrorOf([&] { Plan(kArchCourse, shape); }), kDivisionByZero);
  shape.wave.density = 32768;
  EXPECT_EQ(ErrorOf([&] { Plan(kArchCourse, shape); }), kOverflow);
}

Points Piece(const Course& course, ColumnSpan column, const LineShape& shape = Shape()) {
  const auto piece = HolidayPiece(Plan(course, shape), column);
  // No piece is turned into an empty list, so the cases below that expect no nodes expect no
  // piece.
  return piece ? Nodes(*piece) : Points{};
}

TEST(HolidayPieces, FollowTheCorners) {
  // The edge at 120 cuts the slant at 200 - 20 / tan 30 = 165.359. The edge at 135.569 cuts the
  // arc halfway, 30 degrees from its top, and each part of the arc then gets a node in its own
  // middle, not the nodes of the stroke.
  const struct {
    ColumnSpan column;
    Points nodes;
  } cases[] = {
      {{100, 120}, {{103, 194.804}, {120, 165.359}}},
      {{120, 135.569}, {{120, 165.359}, {131.177, 146}, {133.084, 143.515}, {135.569, 141.608}}},
      {{135.569, 150}, {{135.569, 141.608}, {138.463, 140.409}, {150, 140}}},
      {{120, 150},
       {{120, 165.359},
        {131.177, 146},
        {133.856, 142.807},
        {137.465, 140.724},
        {141.569, 140},
        {150, 140}}},
      {{150, 170}, {{150, 140}, {170, 140}}},
      // Within the arc, and a hidden column.
      {{133, 140}, {}},
      {{150, 150}, {}},
  };
  for (const auto& [column, nodes] : cases) {
    SCOPED_TRACE(column.left);
    // Left and right change places in the mirror: the column from 100 to 120 becomes the one from
    // 280 to 300.
    const ColumnSpan mirrored{400 - column.right, 400 - column.left};
    EXPECT_TRUE(RunsThrough(Piece(kRisingStartCourse, column), nodes));
    EXPECT_TRUE(RunsThrough(Piece(kTroughCourse, column), UpsideDown(nodes)));
    EXPECT_TRUE(RunsThrough(Piece(kArchCourse, mirrored), Backwards(nodes)));
    EXPECT_TRUE(RunsThrough(Piece(kRisingEndCourse, mirrored), UpsideDown(Backwards(nodes))));
  }
}

TEST(HolidayPieces, FollowStraightLinesAndUprightSlants) {
  // On a straight line the piece starts at the column's edge, 100, and not at the joint circle,
  // where the stroke starts at 106.
  EXPECT_TRUE(
      RunsThrough(Piece(Through({100, 50}, 50, {200, 50}), {100, 110}), {{100, 50}, {110, 50}}));
  EXPECT_TRUE(
      RunsThrough(Piece(Through({100, 80}, 60, {140, 50}), {110, 120}), {{110, 72.5}, {120, 65}}));

  const LineShape square = Shape(kSingle, 0, 0);
  // With an upright slant and no radius, the piece in the first column is the flat part alone.
  EXPECT_TRUE(RunsThrough(Piece(kArchCourse, {100, 110}, square), {{100, 140}, {110, 140}}));
  const Points upright = Piece(kArchCourse, {280, 300}, Shape(kSingle, 0));
  ASSERT_GT(upright.size(), 3);
  // In the last column the piece follows the arc down into the upright part, from 140 + 12 = 152
  // to the joint circle at 200 - 6 = 194.
  EXPECT_TRUE(RunsThrough(Points{upright.end() - 2, upright.end()}, {{300, 152}, {300, 194}}));
}

constexpr LabelOptions kAbove{true, 8, 8};
constexpr LabelOptions kBelow{false, 8, 8};

TEST(LabelLayout, TheAnchorLiesBesideTheFlatPartAndOnTheSheet) {
  const Course flat = Through({40, 100}, 100, {130, 100});
  // The middle of the line is x = 85, in column 9. A plain line at 100 is the lower edge of row
  // 10, so its name goes into row 10 or 11; a wave's crests push it one row further out.
  EXPECT_EQ(AnchorCell(Plan(flat), kAbove, 100), (Cell{10, 9}));
  EXPECT_EQ(AnchorCell(Plan(flat), kBelow, 100), (Cell{11, 9}));
  EXPECT_EQ(AnchorCell(Plan(flat, Shape(kSine)), kAbove, 100), (Cell{9, 9}));
  EXPECT_EQ(AnchorCell(Plan(flat, Shape(kSine)), kBelow, 100), (Cell{12, 9}));
  // Row 12 would lie beyond the 11 rows of this sheet, so the last row is taken.
  EXPECT_EQ(AnchorCell(Plan(flat, Shape(kSine)), kBelow, 11), (Cell{11, 9}));
  EXPECT_EQ(AnchorCell(Plan(Through({40, 100}, 120, {110, 200})), kBelow, 100), (Cell{15, 8}));
  EXPECT_EQ(AnchorCell(Plan(Through({40, 10}, 10, {130, 10}), Shape(kSine)), kAbove, 100).row, 1);
}

TEST(LabelLayout, TheLabelPointIsInTheMiddleOfTheFlatPart) {
  // The flat part runs from 141.569 to 294, with its middle at 217.8, rounded to 218. The height
  // is the level less the gap of 8; in the wave cases the crest takes another 8.
  EXPECT_EQ(LabelPoint(Plan(kRisingStartCourse), kAbove), (LabelPosition{218, 132}));
  EXPECT_EQ(LabelPoint(Plan(kFallingEndCourse), kBelow), (LabelPosition{182, 148}));
  EXPECT_EQ(LabelPoint(Plan(kRisingStartCourse, Shape(kSine)), kAbove), (LabelPosition{212, 124}));
  EXPECT_EQ(LabelPoint(Plan(kTroughCourse, Shape(kSine)), kBelow), (LabelPosition{200, 216}));
}

TEST(LabelLayout, AWideBoxKeepsClearOfTheJoints) {
  constexpr BoxSize kWide{200, 20};
  const Course flat = Through({100, 100}, 100, {200, 100});
  // A box 200 wide reaches over both joints of the first line, so its lower edge is kept 6 + 8
  // above the line: 100 - 14 - 20 = 66. The joints of an arch are far below its level and need no
  // room. Positions left of or above the sheet become 0.
  const struct {
    LinePlan plan;
    LabelOptions options;
    LabelPosition position;
  } cases[] = {
      {Plan(flat), kAbove, {50, 66}},
      {Plan(flat), kBelow, {50, 114}},
      {Plan(kRisingStartCourse), kAbove, {118, 106}},
      {Plan(kFallingStartCourse), kBelow, {118, 214}},
      {Plan(kFallingEndCourse), kBelow, {82, 154}},
      // The crests are higher than the joint.
      {Plan(kRisingStartCourse, Shape(kSine)), kAbove, {112, 104}},
      {Plan(kArchCourse), kAbove, {100, 112}},
      {Plan(Through({100, 100}, 120, {300, 200})), kAbove, {100, 140}},
      {Plan(Through({0, 10}, 10, {50, 10})), kAbove, {0, 0}},
  };
  for (const auto& [plan, options, position] : cases) {
    const LabelPosition placed = PlaceBoxClearOfJoints(plan, options, kWide);
    EXPECT_EQ(std::pair(placed.left, placed.top), std::pair(position.left, position.top));
  }
  EXPECT_EQ(PlaceBox(Plan(flat), kAbove, kWide), (LabelPosition{50, 72}));
  // A box 40 wide fits between the joint circles, so the gap of 8 alone counts: 100 - 8 - 20 = 72,
  // as without the extra care.
  EXPECT_EQ(PlaceBoxClearOfJoints(Plan(flat), kAbove, {40, 20}), (LabelPosition{130, 72}));
}

}  // namespace
}  // namespace tarvelo::test
