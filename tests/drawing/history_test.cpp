// The history sheet: keeping it, deleting from it, repairing it and clearing it out.
#include "chart.h"
#include "drawing/history_upkeep.h"
#include "support/failing_calls.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Behind the others; the active sheet stays active.
standin::Sheet& AddSheet(Rig& rig, TextView sheet_name, TextView code_name) {
  standin::Workbook& book = rig.host.ActiveWorkbook();
  // Adding a sheet activates it, so the sheet active before is remembered here and activated again
  // below. Tests draw on that sheet and read its history after calling this.
  const standin::SheetPtr active = book.active_sheet;
  const standin::SheetPtr added = rig.host.Model().AddSheet(book, book.sheets.size());
  rig.host.Model().RenameSheet(*added, Text{sheet_name});
  added->code_name = code_name;
  rig.host.Model().ActivateSheet(active);
  return *added;
}

class History : public ChartTest {
 protected:
  standin::Sheet& AddSheet(TextView sheet_name, TextView code_name) {
    // The qualification is needed: inside the class this member hides the free function of the
    // same name, so an unqualified call would find the member alone.
    return test::AddSheet(*this, sheet_name, code_name);
  }

  // The names come in the order of the book's sheets, so a test that compares them also checks
  // where a history was placed.
  std::vector<Text> SheetNames() const {
    std::vector<Text> names;
    for (const standin::SheetPtr& each : host.ActiveWorkbook().sheets) names.push_back(each->name);
    return names;
  }

  void DeleteLatest() { Call(session, "Toolbar_Style.DeleteLatestLine"); }
};

TEST_F(History, AStaleCountOrARenamedSheetCostsNoRow) {
  Draw(kFlatLine);
  host.Model().RenameSheet(sheet, u"全体工程");
  host.Model().RenameSheet(host.SheetNamed(kHistoryName), u"Ｓｈｅｅｔ１_描画履歴");
  // Zero is a stale count. The next drawing has to find the last used row from the sheet itself,
  // or it would write over the line in row 2.
  session.HistLastRow = 0;
  Draw(kArchLine);

  // The chart is recognised by its code name, which renaming leaves alone. The history is found
  // under its full-width spelling and gets its usual name back, with no second history started.
  EXPECT_THAT(SheetNames(), ElementsAre(kHistoryName, u"全体工程"));
  // Row 1 holds the chart range and lines start in row 2, so two lines end in row 3.
  EXPECT_EQ(session.HistLastRow, 3);
  EXPECT_THAT(Lines(), ElementsAre(Field(&Rireki_Row::cells, kFlatLine),
                                   Field(&Rireki_Row::cells, kArchLine)));
}

TEST_F(History, ReadsAndRewritesRowsUpToTheFirstGap) {
  DrawChain(session, 4);
  standin::Sheet& cells = host.SheetNamed(kHistoryName);
  // The chain fills rows 2 to 5. Emptying the first column of row 4 makes a gap, so reading stops
  // after row 3 although row 5 still holds a line.
  cells.Enter(4, 1, u"");
  cells.Enter(3, 4, CellError{2007});
  cells.ClearContents({3, 11, 3, 17});
  std::vector<Rireki_Row> lines = Lines();
  ASSERT_EQ(lines.size(), 2);
  // The error value in column 4 reads as start row 0, and the cleared columns 11 to 17 leave the
  // working days unset and the row not in the current format. Neither makes the read fail.
  EXPECT_EQ(std::tuple(lines[1].cells.start.row, lines[1].working_days, lines[1].current_format),
            std::tuple(0, std::nullopt, false));
  EXPECT_EQ(Rireki_Row_Find(session, lines[1].group), 3);
  // The group in row 5 is still in its cell, but it lies behind the gap, so the search answers 0
  // for not found.
  EXPECT_EQ(Rireki_Row_Find(session, ToText(cells.ValueAt(5, 1))), 0);

  // This is a reference into the vector, so the changes below also turn lines into the result
  // expected after writing.
  Rireki_Row& moved = lines[0];
  moved.group = lines[1].group;
  moved.anchor = {30, 31};
  moved.cells = kArchLine;
  // A layer that looks like a formula must come back as the same text, not as the calculated -1.
  moved.layer = u"=1-2";
  OpenedHistory(session).WritePlace(moved);
  OpenedHistory(session).SetLayer(moved.row, moved.layer);
  EXPECT_EQ(Lines(), lines);
  // Rows 2 and 3 now carry the same group, and the search gives the first of them.
  EXPECT_EQ(Rireki_Row_Find(session, moved.group), 2);
}

TEST_F(History, DeletesTheLatestLineWithItsLabel) {
  // With 0 the name is written into a cell; with 1, set before the second line, it becomes a shape
  // of its own. Deleting has to undo both kinds of label.
  Set(keys::Cell_OR_TBOX, u"0");
  name = u"掘削";
  Draw(kFlatLine);
  const Rireki_Row first = LastLine();
  OpenedHistory(session).SetChartRange({4, 2, 50, 90});
  Set(keys::Cell_OR_TBOX, u"1");
  Draw(kArchLine);

  // The real last row is 3. Trusting the stale 2 would delete the first line and leave the second.
  session.HistLastRow = 2;
  DeleteLatest();
  EXPECT_EQ(session.HistLastRow, 2);
  EXPECT_THAT(Lines(), ElementsAre(first));
  EXPECT_EQ(sheet.shapes.Count(), 1);
  EXPECT_EQ(sheet.ValueAt(10, 9), u"掘削");

  // The user has deleted this one's shape by hand.
  sheet.shapes.Delete(sheet.shapes.Find(first.group));
  // The first call still removes the row and the label in the cell although the shape is gone. The
  // second finds no line and must leave row 1 with the chart range alone.
  DeleteLatest();
  DeleteLatest();
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(sheet.CellAt(10, 9), nullptr);
  EXPECT_EQ(OpenedHistory(session).ChartRange(), (Hani_Range{4, 2, 50, 90}));
}

TEST_F(History, StoresTheChartRangeUnlessCancelled) {
  Call(session, "Func.Kouteihyo_Hani_Setting");
  EXPECT_EQ(OpenedHistory(session).ChartRange(), (Hani_Range{0, 0, 0, 0}));

  host.Model().hooks.input_box = [](const standin::InputRequest& request) {
    EXPECT_EQ(request.title, u"工程表範囲");
    // B4:J30 is stored as top, left, bottom, right: row 4, column 2, row 30, column 10.
    return Text{u"B4:J30"};
  };
  Call(session, "Func.Kouteihyo_Hani_Setting");
  standin::Sheet& cells = host.SheetNamed(kHistoryName);
  EXPECT_THAT((std::vector{cells.ValueAt(1, 1), cells.ValueAt(1, 2), cells.ValueAt(1, 3),
                           cells.ValueAt(1, 4)}),
              ElementsAre(4, 2, 30, 10));

  // One cell that is not a number makes the whole range unknown, which differs from the four zeros
  // of a range that was never stored.
  cells.Enter(1, 3, u"三十");
  EXPECT_EQ(OpenedHistory(session).ChartRange(), std::nullopt);
}

TEST_F(History, OlderHistoriesAreRenamedAfterTheCodeNames) {
  // Each of the two histories takes the other's name.
  sheet.code_name = u"Sheet2";
  AddSheet(u"Ｓｈｅｅｔ２", u"Sheet1");
  AddSheet(u"Sheet1_描画履歴", u"").Enter(2, 1, u"first");
  AddSheet(u"Sheet2_描画履歴", u"").Enter(2, 1, u"second");
  AddSheet(u"消えた_描画履歴", u"");
  // The entry in row 1, column 9 sets this history apart. It is kept, and so is the one behind it,
  // while the one in front that belongs to no sheet is deleted.
  AddSheet(u"Sheet8_描画履歴", u"").Enter(1, 9, u"'2019.500");
  AddSheet(u"見ない_描画履歴", u"");
  Call(session, "Func.ChangeSheet", u"WorkbookOpen");

  EXPECT_THAT(SheetNames(),
              ElementsAre(u"Sheet1", u"Ｓｈｅｅｔ２", u"Sheet2_描画履歴", u"Sheet1_描画履歴",
                          u"Sheet8_描画履歴", u"見ない_描画履歴"));
  // The active chart is called Sheet1 but has the code name Sheet2, so the history formerly named
  // after Sheet1 is its own.
  EXPECT_EQ(LastLine().group, u"first");
  // A second event finds nothing left to repair, so the two messages below both stem from the
  // first.
  Call(session, "Func.ChangeSheet", u"SheetActivate");
  EXPECT_THAT(display.messages,
              ElementsAre(Field(&forms::MessageRequest::title, u"リンク切れ履歴シート削除完了"),
                          Field(&forms::MessageRequest::title, u"正常に修正が完了しました。")));
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(History, AMigrationThatFailedHalfWayIsFinishedLater) {
  host.Model().RenameSheet(sheet, u"工程");
  AddSheet(u"工程_描画履歴", u"").Enter(2, 1, u"line");
  host.Calls().FailCall("Range.Value", 2);
  EXPECT_EQ(ErrorOf([&] { Rireki_Sheet_Repair(session); }), kApplicationError);
  // The link check meets the half-finished state and must not take the history for an orphan and
  // delete it.
  Rireki_Sheet_LinkCheck(session);
  // Even without another workbook event, the chart finds its history again.
  EXPECT_EQ(LastLine().group, u"line");
  EXPECT_THAT(SheetNames(), ElementsAre(u"工程", u"Sheet1_描画履歴"));
}

TEST(HistoryRepair, WhicheverCallFailsTheNextLineJoinsItsChartsOlderHistory) {
  // Two charts with histories named after them in an older version, and a history of a chart
  // that is gone.
  const auto older_book = [](Chart& chart) {
    chart.host.Model().RenameSheet(chart.sheet, u"工程");
    AddSheet(chart, u"全体", u"Sheet2");
    AddSheet(chart, u"工程_描画履歴", u"").Enter(2, 1, u"earlier");
    AddSheet(chart, u"全体_描画履歴", u"").Enter(2, 1, u"other");
    AddSheet(chart, u"消えた_描画履歴", u"");
  };
  const auto hook = [](Chart& chart) { Call(chart.session, "Func.ChangeSheet", u"WorkbookOpen"); };
  Chart sound;
  older_book(sound);
  hook(sound);
  // Two reference states are taken from a run without failures: the book after the repair alone,
  // and the book after one more line and another event.
  const std::vector<Text> repaired = BookContents(sound);
  sound.Draw(kFlatLine);
  hook(sound);
  const std::vector<Text> finished = BookContents(sound);
  ASSERT_THAT(sound.Lines(), ElementsAre(Field(&Rireki_Row::group, u"earlier"),
                                         Field(&Rireki_Row::cells, kFlatLine)));
  ASSERT_EQ(MessagesTitled(sound, u"エラー"), 0);

  FailEachCall<Chart>(older_book, hook, [&](Chart& chart, auto act) {
    chart.display.expect_handler_errors = true;
    act();
    const int64_t errors = MessagesTitled(chart, u"エラー");
    // A run that reached the repaired state may have shown no error or one; any other must have
    // shown exactly one. With 2 errors the minimum is 1, so the comparison fails in both cases.
    EXPECT_EQ(errors, BookContents(chart) == repaired ? std::min<int64_t>(errors, 1) : 1);
    chart.Draw(kFlatLine);
    hook(chart);
    EXPECT_EQ(BookContents(chart), finished);
    // The later drawing and event complete the repair without reporting anything more.
    EXPECT_EQ(MessagesTitled(chart, u"エラー"), errors);
  });
}

TEST_F(History, ARepairThatKeepsFailingIsShownOnceAndHoldsUpNoOtherChart) {
  // An earlier version could leave this behind: the older history of a chart waiting under its
  // temporary name, and a newer one under the name that it should take.
  AddSheet(u"全体", u"Sheet2");
  AddSheet(u"~#~Sheet2_描画履歴", u"").Enter(2, 1, u"earlier");
  AddSheet(u"Sheet2_描画履歴", u"").Enter(1, 9, u"'2019.500");
  display.expect_handler_errors = true;
  // The repair cannot succeed, since the name it needs is taken. Repeated events try the same book
  // again, yet one message is all the user gets.
  for (int times = 0; times < 3; ++times) Call(session, "Func.ChangeSheet", u"SheetActivate");
  Draw(kFlatLine);
  Call(session, "Func.ChangeSheet", u"SheetActivate");

  EXPECT_THAT(display.messages, ElementsAre(Field(&forms::MessageRequest::title, u"エラー")));
  EXPECT_THAT(SheetNames(), ElementsAre(kHistoryName, u"Sheet1", u"全体", u"~#~Sheet2_描画履歴",
                                        u"Sheet2_描画履歴"));
  EXPECT_THAT(Lines(), ElementsAre(Field(&Rireki_Row::cells, kFlatLine)));
}

TEST_F(History, OrphansAreDeletedAfterAskingOrSilently) {
  AddSheet(u"全角", u"Ｓｈｅｅｔ５");
  // The first two belong to existing sheets once full-width and half-width letters are treated
  // alike. The other two are orphans, and the answers queued below go to them in this order.
  for (const TextView history :
       {u"Ｓｈｅｅｔ１_描画履歴", u"Sheet5_描画履歴", u"Sheet6_描画履歴", u"Sheet7_描画履歴"}) {
    AddSheet(history, u"");
  }
  display.Answer(true);
  display.Answer(false);
  Call(session, "Func.ShortCut_Dele");
  EXPECT_EQ(display.messages.at(0).text,
            u"コード名 『 Sheet6 』 が現在のブックには存在しません。\r\n\r\n\r\n"
            u"ライン履歴シート 『 Sheet6_描画履歴 』 を削除して宜しいですか？");
  // Of six sheets one was deleted, because the second question was answered with no.
  EXPECT_EQ(SheetNames().size(), 5);

  // With 0 nothing is asked, so the orphan spared before now goes as well.
  Set(keys::RerekiSheetDelete, u"0");
  Call(session, "Func.ShortCut_Dele");
  EXPECT_THAT(SheetNames(),
              ElementsAre(u"Sheet1", u"全角", u"Ｓｈｅｅｔ１_描画履歴", u"Sheet5_描画履歴"));
  EXPECT_TRUE(ExcelIsUsable());
}

TEST_F(History, NothingIsDeletedOrRenamedWhileCodeNamesCannotBeRead) {
  host.Model().project_access_trusted = false;
  Set(keys::RerekiSheetDelete, u"0");
  AddSheet(u"工程", u"");
  AddSheet(u"工程_描画履歴", u"");
  // With unreadable code names this history would look like an orphan and the one above like one
  // to rename. Both must stay as they are.
  AddSheet(u"Sheet2_描画履歴", u"");
  const std::vector<Text> before = SheetNames();
  Rireki_Sheet_Repair(session);
  Rireki_Sheet_LinkCheck(session);
  EXPECT_EQ(SheetNames(), before);
}

TEST(HistoryCost, DoesNotGrowWithTheNumberOfLines) {
  const auto calls_with = [](int32_t lines) {
    Chart chart;
    DrawChain(chart.session, lines);
    std::vector<int64_t> calls;
    const auto count = [&](auto operation) {
      // Taking the difference keeps the calls that built the chart out of the figure.
      const int64_t before = chart.host.Calls().Count();
      operation();
      calls.push_back(chart.host.Calls().Count() - before);
    };
    count([&] { chart.Draw(kArchLine); });
    count([&] { Call(chart.session, "Toolbar_Style.DeleteLatestLine"); });
    count([&] { Call(chart.session, "Func.ChangeSheet", u"SheetActivate"); });
    // One line was added and one deleted, so the lines drawn first remain, behind row 1.
    EXPECT_EQ(chart.session.HistLastRow, lines + 1);
    return calls;
  };
  EXPECT_EQ(calls_with(200), calls_with(10));
}

}  // namespace
}  // namespace tarvelo::test
