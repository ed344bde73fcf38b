// The dialog that lists and deletes lines.
#include "redraw/history_dialog.h"

#include "drawing/history.h"
#include "excel/excel.h"
#include "redraw/chart.h"
#include "support/call.h"
#include "support/user.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Opens the dialog over a chart of three lines on two layers and plays the user's part in it. The
// constructor draws the lines in the order in which the history keeps them, whereas the dialog
// lists the newest first, so index 0 in the list is the last line drawn. Open registers the script
// before it calls the macro, because the dialog is shown and ended within that call. The tests
// then compare history, shapes and name cells.
struct HistoryDialog : ChartTest {
  HistoryDialog() {
    DrawOn(u"躯体", u"型枠<BR>組立", 5, /*in_box=*/true);
    DrawOn(u"設備", u"配管", 8);
    DrawOn(u"躯体", u"打設", 11);
  }

  void DrawOn(TextView layer, TextView name, int32_t row, bool in_box = false) {
    services.toolbar.CurrentLayer = [text = Text{layer}] { return text; };
    Draw(name, {row, 3}, {row, 6}, in_box);
  }

  void Open(std::function<void(History&)> play) {
    display.WhenModal<History>(std::move(play));
    Call(session, "Func.HistryShow");
  }
};

TEST_F(HistoryDialog, ListsTheLinesThatAreLeftNewestFirst) {
  DrawOn(u"", u"手で消した", 14);
  DrawOn(u"", u"ラベルを消した", 17, /*in_box=*/true);
  const std::vector<Rireki_Row> lines = Lines();
  standin::ShapeList& shapes = host.ActiveSheet().shapes;
  // The fourth line loses its shape and drops out of the list. The fifth loses just its label and
  // is listed under a substitute name.
  shapes.Delete(shapes.Find(lines[3].group));
  shapes.Delete(shapes.Find(lines[4].text_box));

  Open([&](History& dialog) {
    EXPECT_THAT(
        dialog.HSList.Items(),
        ElementsAre(lines[4].group + u"\t<ダミー工程>\t", lines[2].group + u"\t打設\t躯体",
                    lines[1].group + u"\t配管\t設備", lines[0].group + u"\t型枠<BR>組立\t躯体"));
    EXPECT_EQ(dialog.Label.Caption(), u"4");
    // Two lines share the first layer, which is listed once, and the empty layer of the last two
    // is left out.
    EXPECT_THAT(dialog.List1.Items(), ElementsAre(u"躯体", u"設備"));
    EXPECT_EQ(user::Hover(dialog.HSList, 3),
              u"【図形名】\r\n" + lines[0].group +
                  u"\r\n\r\n【工程名】\r\n型枠\r\n組立\r\n\r\n【画層名】\r\n躯体");
    user::Click(dialog.Close);
  });
  EXPECT_EQ(Lines().back().text_box, u"");
  EXPECT_TRUE(ExcelIsUsable());
}

// The list scales its stops with its font, so they must not grow with the resolution too.
TEST_F(HistoryDialog, SetsItsColumnsInTheUnitsOfAPlainScreen) {
  ASSERT_THAT(Lines(), ElementsAre(Field(&Rireki_Row::group, u"Group 4"), testing::_,
                                   Field(&Rireki_Row::group, u"Group 13")));
  for (const double twips_per_pixel : {15.0, 12.0, 10.0}) {
    display.twips_per_pixel = twips_per_pixel;
    // Gives 8, 10 and 12 pixels for the three resolutions, while the expected tab stops stay the
    // same.
    display.dialog_base_unit = static_cast<int>(120 / twips_per_pixel);
    Open([&](History& dialog) {
      // Names 8 bytes wide at most, process names 12 and layers 4.
      EXPECT_THAT(dialog.HSList.TabStops(), ElementsAre(40, 96));
      EXPECT_EQ(dialog.HSList.ScrollWidthPixels(), 180);
      user::Click(dialog.Close);
    });
  }
}

TEST_F(HistoryDialog, DeletesTheSelectedLinesWithTheirNames) {
  Open([](History& dialog) {
    // Newest first, 0 is the line in row 11 and 2 the one in row 5, so the middle one is left.
    user::Choose(dialog.HSList, 0);
    user::Choose(dialog.HSList, 2);
    user::Click(dialog.OK);
  });
  EXPECT_THAT(Described(), ElementsAre(u"配管 8:3-8:6"));
  EXPECT_EQ(host.ActiveSheet().shapes.Count(), 1);
  // The name stood in the middle of columns 3 to 6, (3 + 6) / 2 = 4, and is cleared with its line.
  EXPECT_EQ(host.ActiveSheet().TextAt(11, 4), u"");
  EXPECT_EQ(session.HistLastRow, 2);
}

TEST_F(HistoryDialog, DeletesAllOnlyWhenConfirmedAndKeepsTheChartRange) {
  OpenedHistory(session).SetChartRange({2, 2, 20, 30});
  for (const bool confirmed : {false, true}) {
    display.Answer(confirmed);
    Open([](History& dialog) { user::Click(dialog.CommandButton1); });
    EXPECT_EQ(Lines().size(), confirmed ? 0U : 3U);
  }
  EXPECT_EQ(host.ActiveSheet().shapes.Count(), 0);
  EXPECT_EQ(OpenedHistory(session).ChartRange(), (Hani_Range{2, 2, 20, 30}));
  // With no lines left a message comes instead of the dialog, so no script is registered for this
  // call.
  Call(session, "Func.HistryShow");
  EXPECT_EQ(display.MessageTexts().back(), u"現在登録されている履歴はありません。");
}

TEST_F(HistoryDialog, ComesBackModalAndRefilledAfterDeletingALayer) {
  display.Answer(true);
  display.Answer(true);
  // Registered ahead of the script given to Open, so it plays first: it deletes the layer with two
  // lines, and the other script meets the refilled dialog.
  display.WhenModal<History>([](History& dialog) { user::DoubleClick(dialog.List1, 0); });
  Open([](History& dialog) {
    EXPECT_EQ(dialog.HSList.Count(), 1);
    EXPECT_THAT(dialog.List1.Items(), ElementsAre(u"設備"));
    user::DoubleClick(dialog.List1, 0);
  });
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(HistoryDialog, ReportsADeletionThatFails) {
  Open([&](History& dialog) {
    user::Choose(dialog.HSList, 1);
    host.Calls().FailCall("Shape.Delete");
    user::Click(dialog.OK);
  });
  EXPECT_THAT(display.MessageTexts(), ElementsAre(u"エラーコード：H555"));
  // The history keeps its three rows below the first one, so the line whose shape could not be
  // deleted is still recorded.
  EXPECT_EQ(session.HistLastRow, 4);
  EXPECT_TRUE(ExcelIsUsable());
}

}  // namespace
}  // namespace tarvelo::test
