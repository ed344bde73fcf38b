// Marking a line and drawing its replacement, as a user does.
#include "core/progress_window.h"
#include "drawing/history.h"
#include "excel/excel.h"
#include "forms/input.h"
#include "redraw/chart.h"
#include "redraw/loop_warning.h"
#include "support/call.h"
#include "support/lines.h"
#include "support/user.h"
#include "toolbars/toolbar.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Three lines in a row, the last across two holidays, and one that stands apart.
void DrawNetwork(Chart& chart) {
  // These columns are the days off. C runs from 8 to 13 and covers five columns, of which three
  // are working days.
  chart.FillColumns(9, 10);
  chart.Draw(u"A", {5, 3}, {5, 6});
  chart.Draw(u"B", {5, 6}, {5, 8}, /*in_box=*/true);
  chart.Draw(u"C", {5, 8}, {8, 13});
  chart.Draw(u"apart", {15, 3}, {15, 6});
}

struct Redraw : ChartTest {
  Redraw() { DrawNetwork(*this); }

  standin::Shape& ShapeOf(TextView name) {
    // The result is dereferenced at once, so the line's shape must still be on the sheet.
    return *host.ActiveSheet().shapes.Find(LineNamed(name).group);
  }
};

TEST_F(Redraw, MarkingSavesTheBookAndDotsTheLine) {
  // Set to another value first, so that the 0 expected below can come from the marking alone.
  BaseSet_KouteiDumy(session, -1);
  Mark(u"A");
  EXPECT_EQ(BaseGet_ReDrawMSG(session), LineNamed(u"A").group);
  EXPECT_EQ(BaseGet_KouteiDumy(session), 0);
  EXPECT_EQ(host.ActiveWorkbook().save_count, 1);
  const standin::LineFormat& look = ShapeOf(u"A").Leaves().front()->line;
  EXPECT_EQ(look.dash_style, 3);
  EXPECT_EQ(look.color.scheme, 17);
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(Redraw, MarkingGoesOnAfterAFailedSave) {
  host.Calls().FailCall("Workbook.Save");
  Mark(u"A");
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"データが保存出来ません。"));
  // The failed save is reported, yet the line is marked all the same.
  EXPECT_NE(BaseGet_ReDrawMSG(session), u"");
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(Redraw, ABooksFirstSaveMayAskAndRenameItWithoutLosingTheMark) {
  std::vector<bool> alerts;
  // Stands in for the user's choice of a name: the book gets its name and path in the middle of
  // the marking, and the alert setting of each save is kept for the end of the test.
  host.Model().hooks.save = [&](standin::Workbook& book) {
    alerts.push_back(host.Model().display_alerts);
    book.name = u"Book1.xlsx";
    book.path = u"C:\\Documents";
  };
  Mark(u"apart");
  DrawReplacement({15, 3}, {15, 8});
  EXPECT_THAT(Described(),
              ElementsAre(u"A 5:3-5:6", u"B 5:6-5:8", u"C 5:8-8:13", u"apart 15:3-15:8"));
  Mark(u"apart");
  // Alerts are on for the first save, when the book has no path yet, and off for the second.
  EXPECT_THAT(alerts, ElementsAre(true, false));
}

TEST_F(Redraw, MarkingRefusesCellsAndOldHistories) {
  Call(session, "Func.AI_SAISAKUZU");
  Rireki_Row old = LineNamed(u"C");
  old.current_format = false;
  // One row in the old format, here that of C, is enough to refuse the marking of A.
  OpenedHistory(session).Write(old);
  Mark(u"A");
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"再作図するラインを１つ選択して下さい",
                          u"旧バージョンで描かれた工程ラインが含まれています。"));
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(Redraw, ALineOnALoopIsMarkedOnlyIfTheUserGoesOn) {
  // From column 3 to 8 there are now two ways, this line and A followed by B, so A lies on a loop.
  Draw(u"twin", {5, 3}, {5, 8}, /*in_box=*/true);
  display.WhenModal<Attention>([](Attention& form) {
    for (forms::Button* button : {&form.Command2, &form.Command4, &form.Command4})
      user::Click(*button);
    EXPECT_TRUE(form.Image4.Visible());
    EXPECT_EQ(form.Command4.Caption(), u"戻る");
    // The first click goes back a page from the last one, and the next two lead to the first
    // picture.
    for (forms::Button* button : {&form.Command4, &form.Command3, &form.Command3})
      user::Click(*button);
    EXPECT_TRUE(form.Image1.Visible());
    user::Click(form.Command1);
  });
  Mark(u"A");
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");

  display.WhenModal<Attention>([](Attention& form) { user::Click(form.Command5); });
  Mark(u"A");
  EXPECT_EQ(BaseGet_ReDrawMSG(session), LineNamed(u"A").group);
}

TEST_F(Redraw, ConnectedLinesFollowInWorkingDays) {
  const int32_t shapes = host.ActiveSheet().shapes.Count();
  const float label_before =
      host.ActiveSheet().shapes.Find(LineNamed(u"B").text_box)->Bounds().left;
  ShapeOf(u"C").visible = false;
  Mark(u"A");
  LineSet_LineWeight(session, 4);
  bool switched_on_midway = false;
  // Looks at every call made to Excel during the redraw: while the mark reads AI, the user must
  // not be able to work in the sheet.
  host.Calls().observer = [&](const std::string&) {
    switched_on_midway |= BaseGet_ReDrawMSG(session) == u"AI" && host.Model().interactive;
  };
  DrawReplacement({5, 3}, {5, 8});
  host.Calls().observer = nullptr;

  // A's end moves from 6 to 8. B has two working days, 8 and 11 after the days off, and so ends at
  // 12. C keeps its three and runs from 12 to 15. The replacement is recorded last.
  EXPECT_THAT(Described(),
              ElementsAre(u"B 5:8-5:12", u"C 5:12-8:15", u"apart 15:3-15:6", u"A 5:3-5:8"));
  EXPECT_EQ(host.ActiveSheet().shapes.Count(), shapes);
  // The names of A, C and apart. B's is in its label, and the cells that the names left are empty.
  EXPECT_EQ(host.ActiveSheet().FilledCells(host.ActiveSheet().WholeSheet()).size(), 3U);
  EXPECT_GT(host.ActiveSheet().shapes.Find(LineNamed(u"B").text_box)->Bounds().left, label_before);
  EXPECT_FALSE(ShapeOf(u"C").visible);
  // A moved line keeps its own weight, although another was set after the marking, and that
  // setting is back in place afterwards.
  EXPECT_EQ(ShapeOf(u"B").Leaves().front()->line.weight, 1.5F);

  EXPECT_EQ(LineGet_LineWeight(session), 4);
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");
  EXPECT_THAT(ReadSettingsSection(session, u"ThreePointData"), IsEmpty());
  EXPECT_EQ(session.HistLastRow, 5);
  EXPECT_THAT(system.beeps, ElementsAre(Sound::kAsterisk));
  EXPECT_FALSE(switched_on_midway);
  EXPECT_TRUE(ExcelIsUsable());
}

// The toolbar's redraw button and a switch, and the menu entry that deletes the latest line, at
// every moment when the redraw lets the screen be painted, with its progress window up or between
// two.
TEST_F(Redraw, NothingStartsInTheMiddleOfIt) {
  Toolbar& bar = ToolbarInUse(session);
  bar.Show();
  Mark(u"A");
  // Drops what the marking may have reported, so that the check for no messages covers the redraw
  // alone.
  display.messages.clear();
  int pumps_between_windows = 0;
  display.while_pumping = [&] {
    // Counts the moments without a progress window, so the test can prove that it tried the clicks
    // then too.
    pumps_between_windows += session.The<frmSplash>().IsVisible() ? 0 : 1;
    forms::Input::Click(bar.Command6);
    forms::Input::Click(bar.Check3);
    Call(session, "Toolbar_Style.DeleteLatestLine");
  };
  DrawReplacement({5, 3}, {5, 8});
  display.while_pumping = nullptr;

  EXPECT_GT(pumps_between_windows, 0);
  EXPECT_THAT(Described(),
              ElementsAre(u"B 5:8-5:12", u"C 5:12-8:15", u"apart 15:3-15:6", u"A 5:3-5:8"));
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");
  EXPECT_EQ(BaseGet_ForwardBackward(session), 0);
  EXPECT_THAT(display.messages, IsEmpty());
  EXPECT_TRUE(ExcelIsUsable());

  // The same switch works once the redraw is over, so the 0 above means that the click was held
  // off and not that the switch is dead.
  user::Click(bar.Check3);
  EXPECT_EQ(BaseGet_ForwardBackward(session), -1);
}

TEST_F(Redraw, WithoutWorkingDaysTheyShift) {
  session.WorkDaysMode = false;
  Mark(u"A");
  DrawReplacement({5, 3}, {6, 8});
  // The joint moves one row down and two columns right, and so do both lines behind it. C keeps
  // its width of five columns, days off or not.
  EXPECT_THAT(Described(),
              ElementsAre(u"B 6:8-6:10", u"C 6:10-9:15", u"apart 15:3-15:6", u"A 5:3-6:8"));
}

TEST_F(Redraw, TheSingleModeMovesOnlyTheName) {
  Call(session, "Func.OrvaniSakuzu");
  Mark(u"A");
  DrawReplacement({2, 3}, {2, 8});
  // The lines that were connected to A stay where they were, as A alone is replaced.
  EXPECT_THAT(Described(),
              ElementsAre(u"B 5:6-5:8", u"C 5:8-8:13", u"apart 15:3-15:6", u"A 2:3-2:8"));
  EXPECT_EQ(session.XlApp.CommandBars().Item(u"Shapes").Controls().Item(5).Caption(),
            u"アルメダ再作図に切替(&I)");
}

TEST_F(Redraw, LinesPushedOutOfTheChartGoWithTheirNames) {
  OpenedHistory(session).SetChartRange({2, 2, 20, 14});
  session.WorkDaysMode = false;
  // B's name is in a label.
  const Text gone = u"作図範囲外に出た工程ラインを削除しました。\r\n図形番号:" +
                    LineNamed(u"B").group + u"「B」\r\n図形番号:" + LineNamed(u"C").group +
                    u"「C」";
  Mark(u"A");
  DrawReplacement({5, 3}, {5, 15});
  // The last column is 14, so A may end at 15, its far edge. B would have to start there and is
  // pushed out, and C, which hangs on B, goes with it.
  EXPECT_THAT(Described(), ElementsAre(u"apart 15:3-15:6", u"A 5:3-5:15"));
  EXPECT_EQ(host.ActiveSheet().shapes.Count(), 2);
  EXPECT_EQ(host.ActiveSheet().FilledCells(host.ActiveSheet().WholeSheet()).size(), 2U);
  EXPECT_THAT(display.MessageTexts(), ElementsAre(gone));
}

TEST_F(Redraw, ADamagedChartRangeIsLiftedOnce) {
  // A text where the history sheet keeps a number of the chart range.
  host.SheetNamed(session.HistSheetName).Enter(1, 2, u"左端");
  Mark(u"A");
  DrawReplacement({5, 3}, {5, 8});
  EXPECT_THAT(display.MessageTexts(),
              ElementsAre(u"作図範囲のデータが不正です。\r\n\r\n作図範囲の制限を解除しました。"));
  EXPECT_EQ(OpenedHistory(session).ChartRange(), (Hani_Range{1, 2, 1048576, 16384}));
}

// An older redraw left the first line's bend in the header, where no column is filled.
TEST_F(ChartTest, DaysOffAreReadInTheChartsOwnRows) {
  Draw(u"top", {2, 20}, {6, 24});
  // Set after the first line is drawn, whose start in row 2 is now above the chart.
  OpenedHistory(session).SetChartRange({4, 2, 20, 30});
  session.XlApp.ActiveSheet().Range(excel::Area{4, 9, 20, 10}).Interior().SetColorIndex(3);
  Draw(u"A", {5, 3}, {5, 6});
  Draw(u"B", {5, 6}, {5, 12});
  Mark(u"A");
  DrawReplacement({5, 3}, {5, 8});
  // B has four working days between 6 and 12. From 8 they are 8, 11, 12 and 13, so it ends at 14.
  // Had the days off been missed, it would end at 12.
  EXPECT_THAT(Described(), ElementsAre(u"top 2:20-6:24", u"B 5:8-5:14", u"A 5:3-5:8"));
}

TEST_F(Redraw, AReplacementOnAnotherSheetDeletesNothing) {
  const excel::Sheet first = session.XlApp.ActiveSheet();
  const excel::Sheet second = session.XlApp.Sheets().Add();
  Draw(u"namesake", {5, 3}, {5, 6});
  first.Activate();
  Mark(u"A");
  second.Activate();
  // Shape names repeat from sheet to sheet, so the mark made on the first sheet also fits a line
  // on this one. That line must survive.
  ASSERT_EQ(LineNamed(u"namesake").group, BaseGet_ReDrawMSG(session));
  DrawReplacement({8, 3}, {8, 8});
  EXPECT_THAT(Described(), ElementsAre(u"namesake 5:3-5:6", u" 8:3-8:8"));
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"ラインと履歴を整合させます。"));
  EXPECT_EQ(BaseGet_ReDrawMSG(session), u"");
}

// Each name moves onto the cell of the next.
struct RedrawOfAChain : ChartTest {
  RedrawOfAChain() {
    int32_t column = 2;
    for (const TextView name : {u"A", u"B", u"C", u"D"}) {
      Draw(name, {5, column}, {5, column + 2});
      column += 2;
    }
  }
};

TEST_F(RedrawOfAChain, NamesMoveAsWhatTheyAre) {
  standin::Sheet& sheet = host.ActiveSheet();
  // The name cells of B, C and D are in columns 5, 7 and 9. They get a text that looks like a
  // number, a date, and a text that looks like a formula and has a line break.
  sheet.Enter(5, 5, u"'007");
  sheet.Enter(5, 7, Date::FromYmd(2027, 1, 5));
  sheet.Enter(5, 9, u"'=x\ny");
  Mark(u"A");
  DrawReplacement({6, 2}, {6, 6});
  // Each value has moved a row down and two columns right with its type: 007 has not become 7, and
  // the text with the equals sign has not become a formula.
  EXPECT_EQ(sheet.ValueAt(6, 7), Variant{u"007"});
  EXPECT_EQ(sheet.ValueAt(6, 9), Variant{Date::FromYmd(2027, 1, 5)});
  EXPECT_EQ(sheet.ValueAt(6, 11), Variant{u"=x\ny"});
  EXPECT_FALSE(sheet.FormatAt(6, 11).wrap_text);
}

TEST_F(RedrawOfAChain, NoNameIsWrittenOverThatOfALineWhichCouldNotMove) {
  Rireki_Row damaged = LineNamed(u"D");
  // These attributes cannot be read, so D stays at 8 to 10 while C moves onto the same cells,
  // where D's name stands. Both names must still be found.
  damaged.attributes = u"0,x,";
  OpenedHistory(session).Write(damaged);
  Mark(u"A");
  DrawReplacement({5, 2}, {5, 6});
  EXPECT_THAT(Described(), ElementsAre(u"B 5:6-5:8", u"C 5:8-5:10", u"D 5:8-5:10", u"A 5:2-5:6"));
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"エラー番号:13 / 図形番号:" + damaged.group));
}

TEST(RedrawFaults, NoSingleFailingCallCostsALineOrItsName) {
  for (const bool working_days : {true, false}) {
    // Lets the first call fail, then the second and so on, with a fresh chart for each round.
    for (int64_t call = 1;; ++call) {
      SCOPED_TRACE(testing::Message() << "call " << call << ", working days " << working_days);
      Chart chart;
      chart.session.WorkDaysMode = working_days;
      DrawNetwork(chart);
      chart.Mark(u"A");
      // The first two of the three clicks of a line come before the failure is set, so the calls
      // are counted from the click that draws the replacement and moves the others.
      ClickCell(chart, {5, 3});
      ClickCell(chart, {5, 3});
      chart.host.Calls().FailCall(call);
      CarryOn([&] { ClickCell(chart, {5, 8}); });
      // The failure was not reached, so the redraw makes fewer calls than this number and all of
      // them have had their turn.
      if (chart.host.Calls().FailurePending()) break;

      std::vector<Text> names;
      for (const Rireki_Row& line : chart.Lines()) {
        // A line counts as kept if both its history row and its shape are there.
        if (chart.host.ActiveSheet().shapes.Find(line.group)) names.push_back(chart.NameOf(line));
      }
      ASSERT_THAT(names, IsSupersetOf({u"B", u"C", u"apart"}));
      // Every shape but the one label is a recorded line.
      ASSERT_EQ(chart.host.ActiveSheet().shapes.Count(), std::ssize(names) + 1);
      ASSERT_TRUE(chart.ExcelIsUsable());
      // The mark reads AI during the redraw, and left behind it would outlast the failure.
      ASSERT_NE(BaseGet_ReDrawMSG(chart.session), u"AI");
    }
  }
}

TEST(RedrawCost, GrowsWithTheNumberOfLinesAndStaysNearThatOfDrawing) {
  struct Calls {
    int64_t drawing, marking, moving;
  };
  const auto measure = [](int32_t lines) {
    Chart chart;
    const auto count = [&](auto work) {
      const int64_t before = chart.host.Calls().Count();
      work();
      return chart.host.Calls().Count() - before;
    };
    // The values in braces are worked out from left to right, so the chain is drawn, then marked,
    // then moved. With an empty name, Mark takes the first line in the history that has none.
    return Calls{count([&] { DrawChain(chart.session, lines); }), count([&] { chart.Mark(u""); }),
                 count([&] {
                   chart.DrawReplacement({3, 2}, {5, 7});
                 })};
  };
  const Calls few = measure(20);
  const Calls many = measure(200);
  // Each of the 180 further lines may add at most three calls.
  EXPECT_LE(many.marking - few.marking, 180 * 3);
  // Ten times the lines may take eleven times the calls, where a cost that grew with the square
  // would take about a hundred times.
  EXPECT_LE(many.moving, 11 * few.moving);
  EXPECT_LE(many.moving, many.drawing * 5 / 4);
  // A lower bound as well, so that a redraw that leaves the lines unmoved does not pass as a cheap
  // one.
  EXPECT_GT(many.moving, many.drawing / 2);
}

}  // namespace
}  // namespace tarvelo::test
