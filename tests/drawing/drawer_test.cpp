// What a drawn line is made of, how it is named, and what is recorded of it.
#include "chart.h"
#include "drawing/marked_line.h"
#include "drawing/three_point_line.h"

namespace tarvelo::test {
namespace {

using standin::ShapeType;
using testing::ElementsAre;
using testing::IsEmpty;

using Drawer = ChartTest;

TEST_F(Drawer, DrawsAndRecordsALineInTheDefaultSettings) {
  services.toolbar.CurrentLayer = [] { return Text{u"01"}; };
  Draw(kFlatLine);

  ASSERT_EQ(sheet.shapes.Count(), 1);
  const standin::Shape& group = *sheet.shapes.All()[0];
  EXPECT_EQ(group.placement, 3);
  const auto shapes = group.Leaves();
  ASSERT_EQ(shapes.size(), 3);
  // At gives the left edge of a column and the lower edge of a row. The stroke stops 6 points
  // short of both ends because each joint is a circle 12 points wide, centred on the end.
  EXPECT_TRUE(RunsThrough(shapes[0]->nodes, {At({10, 5}, 6), At({10, 14}, -6)}));
  EXPECT_FALSE(shapes[0]->fill.visible);
  EXPECT_EQ(shapes[0]->line.weight, 1.5);
  const Point corner = At({10, 14}, -6, -6);
  EXPECT_EQ(shapes[2]->frame, (standin::Box{corner.x, corner.y, 12, 12}));
  EXPECT_EQ(shapes[2]->fill.color.scheme, 65);
  // The line ends at the left edge of column 14, so it spans columns 5 to 13. Their middle is
  // column 9, the cell that is selected afterwards.
  EXPECT_EQ(sheet.selection.active_cell, (standin::CellPosition{10, 9}));

  const standin::Sheet& history = host.SheetNamed(kHistoryName);
  EXPECT_FALSE(history.visible);
  EXPECT_EQ(history.ValueAt(1, 9), u"2019.500");
  std::vector<Variant> row;
  for (int column = 1; column <= 17; ++column) row.push_back(history.ValueAt(2, column));
  // The order of this list matters: other tests read the recorded values by position, [4] for the
  // side of the name, [5] for the holiday dots and [7] for the corner radius.
  const Text attributes =
      u"0,0,0,0,1,1,1,12,1.5,0,0,5,0,1,1,12,1.5,0,0,0,0,1,1,0,1,1,2,5,0,1,8,3,1,4,";
  const double middle = std::nearbyint((At({10, 5}).x + At({10, 14}).x) / 2);
  EXPECT_THAT(row, ElementsAre(group.name, 10, 9, 10, 5, 10, 10, 14, attributes, 8, 10, Empty{},
                               middle, std::nearbyint(At({10, 5}).y - 8), u"01", 0, 1));
  EXPECT_EQ(session.LastLineName, group.name);
  EXPECT_EQ(session.LastLineAttr, attributes);
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(Drawer, FollowsTheChosenLook) {
  // A line in the default look comes first, so that the new one has something to lie in front of.
  Draw(kFlatLine);
  for (const auto& [key, value] : {std::pair{keys::ColorIndex, u"FF"},
                                   {keys::Line_Yohaku, u"2"},
                                   {keys::LineStyleLine, u"2"},
                                   {keys::LineStyleJoint, u"3"},
                                   {keys::LineNumJoint, u"2"},
                                   {keys::EndJoint, u"0"},
                                   {keys::Arrow, u"-1"},
                                   {keys::ArrowEndHeadStyle, u"4"},
                                   {keys::ArrowEndLength, u"0"},
                                   {keys::ArrowEndWidth, u"2"},
                                   {keys::ForwardBackward, u"-1"},
                                   {keys::LineMoveWithCell, u"0"}}) {
    Set(key, value);
  }
  Draw(kArchLine);

  const auto shapes = LastShapes();
  // These are the margin, the stroke and the start joint; the end joint is switched off. The
  // margin lies at the back and shares the nodes of the stroke, so its extra width shows on both
  // sides.
  ASSERT_EQ(shapes.size(), 3);
  const standin::LineFormat& margin = shapes[0]->line;
  const standin::LineFormat& stroke = shapes[1]->line;
  EXPECT_EQ(std::pair(margin.weight, margin.color.rgb), std::pair(4.5F, 0xFFFFFF));
  EXPECT_EQ(shapes[0]->nodes, shapes[1]->nodes);
  // The ends of the line and of its two arcs make 6 nodes, and each arc has 4 more inside it.
  EXPECT_EQ(shapes[1]->nodes.size(), 6 + 2 * 4);
  // Settings hold codes, not Excel's own values: LineStyleLine 2 becomes dash style 8, the joint's
  // 3 becomes 6, and an arrowhead length of 0 becomes 3.
  EXPECT_EQ(std::pair(stroke.dash_style, stroke.color.rgb), std::pair(8, 0xFF));
  EXPECT_EQ(std::tuple(stroke.begin_arrowhead_style, stroke.end_arrowhead_style,
                       stroke.end_arrowhead_length, stroke.end_arrowhead_width),
            std::tuple(1, 6, 3, 1));
  EXPECT_EQ(std::pair(shapes[2]->line.dash_style, shapes[2]->fill.color.rgb), std::pair(6, 0xFF));
  EXPECT_EQ(sheet.shapes.All().back()->name, LastLine().group);
  EXPECT_EQ(sheet.shapes.All().back()->placement, 2);
  EXPECT_EQ(LastLine().attributes,
            u"FF,0,0,1,1,1,1,12,1.5,2,0,5,1,1,0,12,1.5,3,2,0,0,1,1,0,0,2,4,5,2,1,8,3,1,4,");
}

TEST_F(Drawer, ADoubleLineIsOneCompoundStrokeOrTwoPlainOnes) {
  Set(keys::LineNumLine, u"1");
  Set(keys::LineWeight, u"3");
  Set(keys::Arrow, u"1");
  Draw(kFlatLine);
  ASSERT_EQ(LastShapes().size(), 4);
  // A straight double line is one compound stroke: the weight of 3 is doubled to 6 and the
  // arrowhead stays. It has index 1 because another shape lies behind it.
  const standin::LineFormat straight = LastShapes()[1]->line;
  EXPECT_EQ(std::tuple(straight.weight, straight.style, straight.end_arrowhead_style),
            std::tuple(6, 2, 3));
  Draw({{10, 5}, {12, 5}, {14, 5}});
  EXPECT_EQ(LastShapes()[1]->line.style, 2);

  Draw(kArchLine);
  ASSERT_EQ(LastShapes().size(), 5);
  // With corners, two plain strokes of half the weight, 1.5 each, take the place of the compound
  // one. Neither gets the arrowhead; 1 is Excel's value for none.
  for (const int stroke : {1, 2}) {
    const standin::LineFormat line = LastShapes()[stroke]->line;
    EXPECT_EQ(std::tuple(line.weight, line.style, line.end_arrowhead_style), std::tuple(1.5, 1, 1));
  }
}

TEST_F(Drawer, ALineWithNothingElseIsNoGroupAndRecordsItsFittedRadius) {
  Set(keys::StartJoint, u"0");
  Set(keys::EndJoint, u"0");
  Set(keys::CornerSize, u"40");
  // One column is too narrow for two corners of 40. Their radii overlap by 80 less the width, and
  // the radius shrinks by that overlap, which leaves the width less 40.
  Draw({{10, 1}, {7, 1}, {10, 2}});
  EXPECT_EQ(ShapeNamed(LastLine().group).type, ShapeType::kFreeform);
  EXPECT_EQ(Split(LastLine().attributes, u",")[7], ToText(At({10, 2}).x - 40));
  // The fitted radius goes into the record alone; the setting keeps the 40 that was asked for.
  EXPECT_EQ(LineGet_CornerSize(session), 40);
}

TEST_F(Drawer, HalfJointsBulgeTowardsTheLine) {
  Set(keys::StartHalfJoint, u"1");
  Set(keys::EndHalfJoint, u"1");
  // The rows cover all eleven forms. Rotation 0 points the bulge up, 90 right, 180 down and 270
  // left: a flat line leaves its start to the right (90) and meets its end from the left (270).
  const struct {
    int32_t bend_row;
    Cell end;
    float start_rotation, end_rotation;
  } cases[] = {{10, {10, 9}, 90, 270},  {8, {6, 5}, 0, 180},    {12, {14, 5}, 180, 0},
               {12, {14, 9}, 180, 0},   {8, {6, 9}, 0, 180},    {6, {6, 9}, 0, 270},
               {14, {14, 9}, 180, 270}, {10, {14, 9}, 90, 0},   {10, {6, 9}, 90, 180},
               {6, {10, 9}, 0, 0},      {14, {10, 9}, 180, 180}};
  // Each case adds one line to the same sheet, so the count in the failure text is the number of
  // the case, starting at 1.
  for (const auto& [bend_row, end, start_rotation, end_rotation] : cases) {
    Draw({{10, 5}, {bend_row, 7}, end});
    const auto shapes = LastShapes();
    EXPECT_EQ(std::pair(shapes[1]->rotation, shapes[2]->rotation),
              std::pair(start_rotation, end_rotation))
        << "line " << Lines().size();
  }
}

TEST(DrawerOnOlderExcel, UsesWhatThatVersionHas) {
  for (const int version : {8, 11, 16}) {
    SCOPED_TRACE(version);
    Chart chart{version};
    // Version 12 is the boundary for the shape type, the dash style and the joint's adjustment.
    // The arrowhead on a line of many nodes follows another rule: version 8 goes without, but 11
    // must have it.
    const bool old = version < 12;
    chart.name = u"掘削";
    chart.Set(keys::LineStyleLine, u"1");
    chart.Set(keys::StartHalfJoint, u"1");
    chart.Set(keys::Arrow, u"1");
    chart.Draw(kFlatLine);
    const auto shapes = chart.LastShapes();
    EXPECT_EQ(shapes[0]->type, old ? ShapeType::kLine : ShapeType::kFreeform);
    EXPECT_EQ(shapes[0]->line.dash_style, old ? 2 : 11);
    EXPECT_EQ(shapes[1]->adjustments.back(), old ? 0 : 6);
    EXPECT_EQ(chart.ShapeNamed(chart.LastLine().text_box).text_frame.font.name, u"ＭＳ ゴシック");

    chart.Set(keys::LineNumLine, u"3");
    chart.Draw(kFlatLine);
    EXPECT_GT(chart.LastShapes()[0]->nodes.size(), 2);
    EXPECT_EQ(chart.LastShapes()[0]->line.end_arrowhead_style, version == 8 ? 1 : 3);
  }
}

TEST_F(Drawer, DotsTheHolidaysOfSolidLinesAndCountsWorkingDays) {
  // Column 14 is filled although the line ends at its left edge: it must get no dots and cost no
  // day. Columns 5 to 14 count as 10, less the two in 7 and 8.
  for (const int32_t column : {7, 8, 14}) Fill({10, column, 10, column});
  Draw(kFlatLine);
  EXPECT_EQ(LastLine().working_days, 8);
  const auto shapes = LastShapes();
  ASSERT_EQ(shapes.size(), 5);
  // Adjoining holidays are not merged: columns 7 and 8 each get a piece, running from the column's
  // left edge to the next one's.
  EXPECT_TRUE(RunsThrough(shapes[3]->nodes, {At({10, 7}), At({10, 8})}));
  const standin::LineFormat& dots = shapes[4]->line;
  EXPECT_EQ(std::tuple(dots.weight, dots.dash_style, dots.color.rgb), std::tuple(2, 2, 0xFFFFFF));

  for (const auto& [key, value] : {std::pair{keys::HolidayDot, u"0"},
                                   {keys::LineStyleLine, u"1"},
                                   {keys::LineNumLine, u"2"}}) {
    const BorrowedSettings for_this_line{session, {key}};
    // Each of these values rules out the dots. The cells are still filled, but without dots no day
    // is taken off, so the count is 10 again.
    Set(key, value);
    Draw(kFlatLine);
    EXPECT_EQ(LastLine().working_days, 10);
    EXPECT_EQ(LastShapes().size(), 3);
  }
  // The last line was drawn with LineNumLine at 2, and its record also says that it has no dots.
  EXPECT_EQ(Split(LastLine().attributes, u",")[5], u"0");
}

TEST_F(Drawer, PutsTheNameIntoAFormattedTextBox) {
  for (const auto& [key, value] : {std::pair{keys::FONT_COLOR, u"FF0000"},
                                   {keys::FONT_BOLD, u"1"},
                                   {keys::MOJI_FONT_SIZE, u"14"},
                                   {keys::FONT_FILL, u"7.5"},
                                   {keys::WAKU_COLOR, u"FF00"},
                                   {keys::WAKU_SENSHU, u"2"},
                                   {keys::WAKU_SENHONSUU, u"2"},
                                   {keys::ShowShadow, u"1"},
                                   {keys::Select_Shadow, u"100"},
                                   {keys::Shadow_Trans, u"1"}}) {
    Set(key, value);
  }
  name = u"1-<色赤>2";
  Draw(kFlatLine);

  const Rireki_Row line = LastLine();
  const standin::Shape& box = ShapeNamed(line.text_box);
  EXPECT_EQ(box.text_frame.text, u"1-2");
  // Excel keeps red in the lowest byte, so the tag turns the text after it red (FF), while the two
  // characters before it keep the chosen FF0000.
  EXPECT_THAT(box.text_frame.character_colors, ElementsAre(0xFF0000, 0xFF0000, 0xFF));
  EXPECT_EQ(std::pair(box.text_frame.font.size, box.text_frame.font.bold), std::pair(14.0F, true));
  EXPECT_EQ(box.fill.transparency, 0.25);
  EXPECT_EQ(std::tuple(box.line.visible, box.line.dash_style, box.line.style, box.line.weight),
            std::tuple(true, 7, 5, 6));
  // No colour is set for the shadow here; it takes the FF00 of the frame.
  EXPECT_EQ(std::tuple(box.shadow.type, box.shadow.color.rgb, box.shadow.transparency),
            std::tuple(14, 0xFF00, 0.5));
  EXPECT_EQ(box.placement, 3);
  EXPECT_NEAR(box.frame.left + box.frame.width / 2, (At({10, 5}).x + At({10, 14}).x) / 2, 1);
  EXPECT_NEAR(box.frame.top + box.frame.height, At({10, 5}).y - 8, 1);
  EXPECT_EQ(std::pair(box.frame.left, box.frame.top),
            (std::pair<float, float>(line.label.left, line.label.top)));
  EXPECT_EQ(sheet.CellAt(10, 9), nullptr);
  EXPECT_THAT(sheet.selection.shapes, IsEmpty());
}

TEST_F(Drawer, ANameTooLongForItsBoxStaysInTheCellToo) {
  // This is one character more than the box takes: the box gets the first 255, the cell keeps the
  // whole name, and one message is shown.
  name = Text(256, u'あ');
  Draw(kFlatLine);
  EXPECT_EQ(ShapeNamed(LastLine().text_box).text_frame.text.size(), 255);
  EXPECT_EQ(sheet.ValueAt(10, 9), name);
  EXPECT_EQ(display.messages.size(), 1);
}

TEST_F(Drawer, PutsTheNameIntoTheCellOnTheSideChosenInThePicker) {
  Set(keys::Cell_OR_TBOX, u"0");
  Set(keys::FormProg, u"0");
  services.text.Advanced_Input_Form_Show = [&](bool disable_stop) {
    EXPECT_FALSE(disable_stop);
    // The setting was stored as 0 above, yet reads -1 while the picker is open.
    EXPECT_EQ(BaseGet_FormProg(session), -1);
    EXPECT_TRUE(host.Model().screen_updating);
    // The side changes while the picker is open, so the anchor has to be worked out after it
    // closes: the name lands in row 11, below the line, and not in row 10.
    BaseSet_MojiPosition(session, 0);
    session.NowMode = u"<色赤>=型枠\n建込";
  };
  Draw(kFlatLine);

  // A leading equals sign must stay text and not become a formula, and the line break must not
  // switch on wrapping.
  EXPECT_EQ(sheet.ValueAt(11, 9), u"=型枠\n建込");
  EXPECT_FALSE(sheet.FormatAt(11, 9).wrap_text);
  EXPECT_EQ(LastLine().anchor, (Cell{11, 9}));
  EXPECT_EQ(LastLine().text_box, u"");
  EXPECT_EQ(Split(LastLine().attributes, u",")[4], u"0");
}

TEST_F(Drawer, StoppingInThePickerLeavesNothing) {
  sheet.Enter(10, 9, u"前の文字");
  name = kModeStopDrawing;
  Draw(kFlatLine);
  EXPECT_EQ(sheet.shapes.Count(), 0);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(sheet.ValueAt(10, 9), u"前の文字");
}

TEST_F(Drawer, AReplacementTakesOverTheLabelAndHandsOnToTheRedraw) {
  name = u"掘削";
  Draw(kFlatLine);
  const Rireki_Row old = LastLine();
  std::vector<Rireki_Row> seen;
  // This copies the history at the moment of the redraw, when the marked line's row must still be
  // there beside the new one.
  services.redraw.AI_ReDraw = [&] { seen = Lines(); };
  MarkForReplacement(session, old.group);
  Draw({{20, 5}, {20, 8}, {20, 14}});

  EXPECT_EQ(times_asked, 1);
  ASSERT_EQ(seen.size(), 2);
  // Row 1 of the history sheet is its heading, so the first line drawn is in row 2.
  EXPECT_EQ(session.EditRow, 2);
  EXPECT_EQ(seen[1].text_box, old.text_box);
  EXPECT_EQ(seen[0].label, seen[1].label);
  EXPECT_NEAR(ShapeNamed(old.text_box).frame.top, old.label.top + At({20, 5}).y - At({10, 5}).y, 1);
}

TEST_F(Drawer, AReplacementOnAnotherSheetTakesNoLabel) {
  name = u"掘削";
  Draw(kFlatLine);
  const Rireki_Row marked = LastLine();
  const standin::SheetPtr first = host.Model().ActiveSheet();
  const standin::SheetPtr second = host.Model().AddSheet(host.ActiveWorkbook());
  Draw(kFlatLine);
  const Rireki_Row namesake = LastLine();
  // The test means something only if the second sheet has a line of the same name, which could be
  // mistaken for the marked one.
  ASSERT_EQ(namesake.group, marked.group);

  host.Model().ActivateSheet(first);
  MarkForReplacement(session, marked.group);
  host.Model().ActivateSheet(second);
  Draw({{20, 5}, {20, 8}, {20, 14}});
  EXPECT_EQ(session.EditRow, 0);
  EXPECT_EQ(Lines().front(), namesake);
  EXPECT_EQ(LastLine().text_box, u"");
}

TEST_F(Drawer, AMovedLineTakesItsLabelAlongAndGetsNoRow) {
  Set(keys::Arrow, u"1");
  name = u"掘削";
  Draw(kFlatLine);
  const Rireki_Row old = LastLine();
  BaseSet_ReDrawMSG(session, u"AI");
  // The 2 is the history row of the line being moved. That row is updated in place, and the
  // reversed direction puts the arrowhead at the beginning.
  EXPECT_EQ(TP_DrawCells(session, {{20, 5}, {20, 8}, {20, 14}}, 2, LineDirection::kReversed),
            DrawResult::kDrawn);

  ASSERT_EQ(Lines().size(), 1);
  EXPECT_EQ(times_asked, 1);
  EXPECT_NE(session.LastLineName, old.group);
  EXPECT_EQ(ShapeNamed(session.LastLineName).Leaves()[0]->line.begin_arrowhead_style, 3);
  EXPECT_GT(LastLine().label.top, old.label.top);
  EXPECT_EQ(ShapeNamed(old.text_box).frame.top, LastLine().label.top);
  EXPECT_FALSE(HasStoredClicks());

  const int32_t last_row = sheet.rows.Count();
  EXPECT_EQ(TP_DrawCells(session, {{20, 5}, {20, 8}, {last_row, 14}}, 2), DrawResult::kRefused);
  EXPECT_THAT(display.messages, IsEmpty());
}

}  // namespace
}  // namespace tarvelo::test
