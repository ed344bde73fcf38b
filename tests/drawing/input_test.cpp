// Three-click input with its dummy-line mode, and right-click input.
#include "chart.h"
#include "drawing/stored_clicks.h"
#include "spreadsheet/model/palette.h"

namespace tarvelo::test {
namespace {

using forms::MessageRequest;
using testing::ElementsAre;
using testing::IsEmpty;

using ThreeClicks = ChartTest;

TEST_F(ThreeClicks, MarksTwoCellsAndGivesTheirFillBackOnTheThird) {
  // The comma in the name is deliberate: stored clicks are separated by commas too, so the sheet
  // name must survive being read back from such an entry.
  host.Model().RenameSheet(sheet, u"工程,A");
  Fill({7, 8, 7, 8});
  ClickCell(*this, kArchLine.start);
  ClickCell(*this, kArchLine.bend);
  EXPECT_EQ(sheet.FormatAt(10, 5).interior.color, standin::PaletteColor(55));
  // Each entry holds the sheet, row, column and the fill index from before the mark: -4142 for the
  // cell without fill, 6 for the one filled above.
  EXPECT_THAT(ReadSettingsSection(session, u"ThreePointData"),
              ElementsAre(Setting{u"1", u"工程,A,10,5,-4142,"}, Setting{u"2", u"工程,A,7,8,6,"}));

  ClickCell(*this, kArchLine.end);
  EXPECT_EQ(LastLine().cells, kArchLine);
  EXPECT_FALSE(IsFilled(kArchLine.start));
  // The bend gets back its own earlier fill, not merely an empty one.
  EXPECT_EQ(sheet.FormatAt(7, 8).interior.color, 0x00FFFF);
  EXPECT_FALSE(HasStoredClicks());
}

TEST_F(ThreeClicks, ACellClickedTwiceKeepsNoMark) {
  // The second click finds the cell already marked. If that mark were restored as the earlier
  // fill, it would stay behind after the line is drawn.
  Draw({{10, 5}, {10, 5}, {12, 9}});
  EXPECT_FALSE(IsFilled({10, 5}));
  // Columns 5 to 9 make five days, the first and the last included.
  EXPECT_EQ(LastLine().working_days, 5);
}

TEST_F(ThreeClicks, AResetOrAClickOnAnotherSheetDropsTheClicks) {
  ClickCell(*this, {10, 5});
  Call(session, "MouseClick_ThreePoint.Reset");
  EXPECT_FALSE(IsFilled({10, 5}));
  EXPECT_FALSE(HasStoredClicks());

  ClickCell(*this, {10, 5});
  // The added sheet becomes the active one, so the next click lands on a different sheet from the
  // first.
  host.Model().AddSheet(host.ActiveWorkbook());
  ClickCell(*this, {3, 3});
  EXPECT_FALSE(IsFilled({10, 5}));
  // The click that revealed the change of sheet is not kept as a first click either.
  EXPECT_FALSE(HasStoredClicks());

  ClickCell(*this, {3, 3});
  // The sheet of the stored click is gone, so there is no cell to give a fill back to. The clicks
  // must still be dropped, without an error message.
  host.Model().DeleteSheet(host.Model().ActiveSheet());
  Call(session, "Func.Button_Create");
  EXPECT_FALSE(HasStoredClicks());
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(ThreeClicks, OnAProtectedSheetTheUserIsToldWhyOnceForEachLine) {
  display.expect_handler_errors = true;
  sheet.protect_contents = true;
  const MessageRequest refusal{u"変更しようとしているシートは保護されています。", u"エラー",
                               forms::Buttons::kOk, forms::Icon::kError};
  // Drawing takes three clicks, but the refusal appears once, and once more for the next line.
  Draw(kArchLine);
  EXPECT_THAT(display.messages, ElementsAre(refusal));
  Draw(kArchLine);
  EXPECT_THAT(display.messages, ElementsAre(refusal, refusal));
  EXPECT_FALSE(HasStoredClicks());
  EXPECT_EQ(sheet.shapes.Count(), 0);

  sheet.protect_contents = false;
  ClickCell(*this, kArchLine.start);
  // Protection now arrives after the first cell was marked, so its fill cannot be given back. The
  // stored clicks are dropped all the same, or the next line would start with them.
  sheet.protect_contents = true;
  ClickCell(*this, kArchLine.bend);
  EXPECT_EQ(display.messages.size(), 3U);
  EXPECT_FALSE(HasStoredClicks());
}

TEST_F(ThreeClicks, MadeUpClicksCanBeDrawnButRestoreNoFill) {
  Fill({10, 5, 10, 5});
  // No click has been made, so the sheet is set by hand; the error below then comes from the
  // absent clicks.
  session.SheetCodeName = sheet.code_name;
  EXPECT_EQ(ErrorOf([&] { Call(session, "MouseClick_ThreePoint.ThreePontLineDraw"); }),
            kSubscriptOutOfRange);
  // These cells are stored without being clicked, so no earlier fill is known for them.
  StoreCells(session, kFlatLine);
  ClickCell(*this, {3, 3});
  Call(session, "MouseClick_ThreePoint.ThreePontLineDraw");
  EXPECT_EQ(LastLine().cells, kFlatLine);
  EXPECT_TRUE(ExcelIsUsable());

  Call(session, "MouseClick_ThreePoint.Reset");
  // The fill belongs to the user. A reset that cleared the cells of made-up clicks would wipe it
  // out.
  EXPECT_TRUE(IsFilled({10, 5}));
  EXPECT_FALSE(HasStoredClicks());
}

TEST_F(ThreeClicks, RefusesTheLastRowAndALineWithoutLength) {
  const int32_t last = sheet.rows.Count();
  // The last row is refused for the end and, in the next line, for the bend. The third line starts
  // and ends in the same cell.
  Draw({{10, 5}, {10, 8}, {last, 14}});
  Draw({{10, 5}, {last, 8}, {10, 14}});
  Draw({{10, 5}, {10, 5}, {10, 5}});
  const MessageRequest last_row{u"最下行まで選ばないで下さい。", u"エラー"};
  EXPECT_THAT(display.messages, ElementsAre(last_row, last_row,
                                            MessageRequest{u"始点と終点が同じです。", u"エラー"}));
  EXPECT_EQ(sheet.shapes.Count(), 0);
  EXPECT_FALSE(IsFilled({10, 5}));
  EXPECT_FALSE(HasStoredClicks());
}

TEST_F(ThreeClicks, ALineFromRightToLeftHasItsEndsExchanged) {
  Set(keys::EndJoint, u"0");
  Set(keys::Arrow, u"1");
  Draw({{10, 14}, {7, 8}, {10, 5}});

  // The clicks run from column 14 to column 5, and the record holds them from left to right with
  // the exchange noted in reversed.
  EXPECT_EQ(LastLine().cells, kArchLine);
  EXPECT_TRUE(LastLine().reversed);
  const auto shapes = LastShapes();
  ASSERT_EQ(shapes.size(), 2);
  // The last click is now the left end, so the arrowhead sits at the beginning of the shape.
  EXPECT_EQ(shapes[0]->line.begin_arrowhead_style, 3);
  EXPECT_EQ(shapes[0]->line.end_arrowhead_style, 1);
  // The joint belongs to the first click and therefore stands at the right end, column 14.
  EXPECT_EQ(shapes[1]->frame.left, At({10, 14}, -6).x);
  // The ends are exchanged for this line only; the user's settings read as they did before.
  EXPECT_EQ(std::pair(JointGet_StartJoint(session), JointGet_EndJoint(session)), std::pair(1, 0));
}

TEST_F(ThreeClicks, TheDiagonalOptionAndOneRowUprightsMoveTheBend) {
  Draw({{10, 5}, {11, 6}, {11, 5}});
  // The ends share column 5 and lie one row apart, so the label goes by the middle of their
  // heights, less 8 points.
  EXPECT_EQ(LastLine().label.top, ToInt32((At({10, 5}).y + At({11, 5}).y) / 2 - 8));

  Set(keys::Taikaku, u"-1");
  Draw({{10, 5}, {3, 8}, {14, 9}});
  // A diagonal runs straight between its ends and ignores the clicked bend. The anchor is their
  // middle: rows 10 and 14 give 12, columns 5 and 9 give 7.
  EXPECT_EQ(LastShapes()[0]->nodes.size(), 2);
  EXPECT_EQ(LastLine().anchor, (Cell{12, 7}));
}

class DummyLines : public ChartTest {
 protected:
  DummyLines() {
    Set(keys::KouteiDumy, u"-1");
    Set(keys::StartHalfJoint, u"-1");
    Set(keys::EndHalfJoint, u"-1");
    Set(keys::LineNumLine, u"2");
    services.dialogs.ShowWaveSettings = [] { ADD_FAILURE() << "the wave dialog was opened"; };
  }

  // Diagonal, style, kind and the two half joints.
  static Text Look(const Rireki_Row& line) {
    // For example, 00210 is a line that is not diagonal, with style 0, kind 2 and a half joint at
    // its start only.
    const std::vector<Text> values = Split(line.attributes, u",");
    return values[2] + values[9] + values[10] + values[19] + values[20];
  }

  // Drawing the two lines changes these settings for a while. The expected values are those from
  // before the clicks, whether the sequence succeeded, was stopped or failed.
  void ExpectSettingsBack() {
    EXPECT_EQ(std::tuple(JointGet_StartHalfJoint(session), JointGet_EndHalfJoint(session),
                         LineGet_LineNumLine(session), LineGet_LineStyleLine(session),
                         BaseGet_ListInput(session), BaseGet_Taikaku(session)),
              std::tuple(-1, -1, 2, 0, 1, 0));
    EXPECT_FALSE(HasStoredClicks());
  }
};

TEST_F(DummyLines, ThreeClicksDrawAProcessLineAndADottedOne) {
  // Points b and c share column 9, so the stretch between them becomes the dotted line and the
  // other stretch the process line, whichever was clicked first.
  constexpr Cell a{10, 5}, b{14, 9}, c{18, 9}, d{20, 15};
  // In the process line, meeting 0 puts the bend at the cell shared with the dotted line, 1 puts
  // it at the far end, and 2 draws a diagonal.
  const struct {
    TextView meeting;
    LineCells clicks;
    LineCells process;
    TextView process_look;
    LineCells dummy;
    TextView dummy_look;
  } cases[] = {
      {u"0", {a, b, c}, {a, b, b}, u"00210", {b, b, c}, u"11001"},
      {u"1", {a, b, c}, {a, a, b}, u"00210", {b, b, c}, u"11001"},
      {u"2", {a, b, c}, {a, a, b}, u"10210", {b, b, c}, u"11001"},
      {u"0", {b, c, d}, {c, c, d}, u"00201", {b, b, c}, u"11010"},
      {u"2", {b, c, d}, {c, d, d}, u"10201", {b, b, c}, u"11010"},
      // Leftwards and down: the half joint is the end's, which then changes places with the
      // start's.
      {u"1", {{10, 15}, b, c}, {b, {10, 15}, {10, 15}}, u"00210", {b, b, c}, u"11010"},
  };
  for (const auto& [meeting, clicks, process, process_look, dummy, dummy_look] : cases) {
    Set(keys::K_D, meeting);
    Draw(clicks);
    const std::vector<Rireki_Row> lines = Lines();
    SCOPED_TRACE(lines.size());
    // Two lines are recorded for each time the name is asked, so the dotted line does not ask
    // again.
    ASSERT_EQ(lines.size(), 2 * times_asked);
    // The process line is recorded first even where the dotted one covers the first two clicks.
    EXPECT_EQ(lines[lines.size() - 2].cells, process);
    EXPECT_EQ(Look(lines[lines.size() - 2]), Text{process_look});
    EXPECT_EQ(lines.back().cells, dummy);
    EXPECT_EQ(Look(lines.back()), Text{dummy_look});
    ExpectSettingsBack();
  }
}

TEST_F(DummyLines, OnlyStoppingItsOwnFirstLineStopsTheSequence) {
  Set(keys::K_D, u"2");
  // Stopping at the first line's name must also keep the dotted line from being drawn.
  name = kModeStopDrawing;
  Draw({{10, 5}, {14, 9}, {18, 9}});
  EXPECT_EQ(sheet.shapes.Count(), 0);
  ExpectSettingsBack();

  // The stop answer is still in place, but with the list input off it has no effect and both lines
  // appear.
  Set(keys::ListInput, u"0");
  Draw({{10, 5}, {14, 9}, {18, 9}});
  EXPECT_EQ(Lines().size(), 2);
}

TEST_F(DummyLines, ARefusedOrFailedDummyLineCostsNoFillAndNoSetting) {
  Fill({14, 9, 14, 9});
  ClickCell(*this, {10, 5});
  EXPECT_EQ(sheet.FormatAt(10, 5).interior.color, standin::PaletteColor(9));
  ClickCell(*this, {14, 9});
  // Bend and end coincide, so the dotted line would have no length. The cell was marked twice and
  // still gets its own fill back.
  ClickCell(*this, {14, 9});
  EXPECT_TRUE(IsFilled({14, 9}));

  // The failure comes while lines are being drawn, when the settings have already been changed and
  // must be put back.
  host.Calls().FailCall("Shapes.BuildFreeform", 2);
  Draw({{10, 5}, {14, 9}, {18, 9}});
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"始点と終点が同じです。", u"エラーを検出しました"));
  EXPECT_TRUE(IsFilled({14, 9}));
  ExpectSettingsBack();
}

class RightClick : public ChartTest {
 protected:
  void DrawAcross(const standin::Area& area) {
    host.Model().SelectCells({area});
    Call(session, "MouseClick_RightClick.RightClick_Draw");
  }
};

TEST_F(RightClick, DrawsAcrossTheSelection) {
  // Without joints and rounded corners the nodes can be compared directly with the corners of the
  // selection.
  Set(keys::StartJoint, u"0");
  Set(keys::EndJoint, u"0");
  Set(keys::CornerSize, u"0");
  // Rows 5 to 8 and columns 3 to 10. A point is the lower left corner of its cell, so row 4 is the
  // top edge of this block and column 11 its right edge.
  constexpr standin::Area kBlock{5, 3, 8, 10};
  const struct {
    standin::Area area;
    // UpDown, StartEnd, Taikaku and RLine.
    TextView options;
    LineCells cells;
    size_t nodes;
  } cases[] = {
      {kBlock, u"1100", {{8, 3}, {4, 11}, {4, 11}}, 4},
      {kBlock, u"1000", {{8, 3}, {8, 11}, {4, 11}}, 4},
      {kBlock, u"0100", {{4, 3}, {8, 11}, {8, 11}}, 4},
      {kBlock, u"0000", {{4, 3}, {4, 11}, {8, 11}}, 4},
      {kBlock, u"1110", {{8, 3}, {6, 0}, {4, 11}}, 2},
      {{5, 3, 5, 3}, u"1100", {{5, 3}, {5, 0}, {5, 4}}, 2},
      {{5, 3, 5, 9}, u"0101", {{4, 3}, {5, 10}, {5, 10}}, 4},
      {{5, 3, 8, 3}, u"1100", {{8, 3}, {6, 3}, {4, 3}}, 2},
      {{5, 3, 8, 3}, u"0100", {{4, 3}, {6, 3}, {8, 3}}, 2},
  };
  for (const auto& [area, options, cells, node_count] : cases) {
    size_t digit = 0;
    // The keys must stand in the order of the digits. All four are set for each case because
    // settings carry over from the one before.
    for (const SettingKey& key : {keys::UpDown, keys::StartEnd, keys::Taikaku, keys::RLine}) {
      Set(key, options.substr(digit++, 1));
    }
    DrawAcross(area);
    SCOPED_TRACE(Lines().size());
    EXPECT_EQ(LastLine().cells, cells);
    const std::vector<standin::Point> nodes = LastShapes()[0]->nodes;
    ASSERT_EQ(nodes.size(), node_count);
    EXPECT_TRUE(
        RunsThrough(std::vector{nodes.front(), nodes.back()}, {At(cells.start), At(cells.end)}));
    if (node_count == 4) {
      // The second node shows which row the flat part follows: the end's row with StartEnd 1, the
      // start's with 0.
      EXPECT_NEAR(nodes[1].y, At({cells.bend.row, 1}).y, 0.01);
    }
  }
}

TEST_F(RightClick, ALineOnTheTopEdgeIsRecorded) {
  Set(keys::UpDown, u"0");
  Set(keys::StartEnd, u"0");
  // The line starts on row 0, above the first cell, so days are counted in row 1. Columns 3 to 9
  // are seven cells; without the filled one, 6 remain.
  Fill({1, 4, 1, 4});
  DrawAcross({1, 3, 4, 8});
  EXPECT_EQ(LastLine().cells, (LineCells{{0, 3}, {0, 9}, {4, 9}}));
  // The middle column is 6, and the row is moved down to 1 because an anchor has to be a real
  // cell.
  EXPECT_EQ(LastLine().anchor, (Cell{1, 6}));
  EXPECT_EQ(LastLine().working_days, 6);
}

TEST_F(RightClick, RefusesTheSheetsEdgeAndFailsOnAShape) {
  // The right end lies one column beyond the selection, and after the last column there is none.
  DrawAcross({5, 3, 8, sheet.columns.Count()});
  DrawAcross({5, 3, sheet.rows.Count(), 4});
  const MessageRequest refusal{u"最右列、または、最下行まで選ばないで下さい。", u"エラー"};
  EXPECT_THAT(display.messages, ElementsAre(refusal, refusal));

  DrawAcross({5, 3, 8, 4});
  // With shapes selected there are no cells to draw across. The call fails, and only the line
  // drawn before stays recorded.
  host.Model().SelectShapes(sheet.shapes.All());
  EXPECT_NE(ErrorOf([&] { Call(session, "MouseClick_RightClick.RightClick_Draw"); }), 0);
  EXPECT_EQ(Lines().size(), 1);
  EXPECT_TRUE(ExcelIsUsable());
}

}  // namespace
}  // namespace tarvelo::test
