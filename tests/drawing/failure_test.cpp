// Whichever single call to Excel fails, no earlier work is lost and Excel stays usable.
#include "chart.h"
#include "drawing/marked_line.h"
#include "support/failing_calls.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

// On a chart whose lines are drawn without asking for a name.
template <class Prepare, class Command, class Check>
void FailEachCall(Prepare prepare, Command command, Check check) {
  test::FailEachCall<Chart>(
      [&](Chart& chart) {
        chart.Set(keys::DR, u"0");
        prepare(chart);
      },
      command, check);
}

void DrawNamedLine(Chart& chart) {
  chart.name = u"掘削";
  chart.Draw({{20, 5}, {20, 8}, {20, 14}});
}

MATCHER(IsKeptLineReport, "says that the line was drawn and recorded") {
  return arg.title == u"エラー" &&
         arg.text.starts_with(u"ラインを描画し、ライン履歴に記録しました。");
}

// Every shape belongs to a row, and every row has its shapes.
void ExpectSheetMatchesHistory(Chart& chart) {
  std::set<Text> recorded;
  for (const Rireki_Row& line : chart.Lines()) recorded.insert({line.group, line.text_box});
  // A line without a label records an empty text box name, which belongs to no shape, so it is
  // taken out before the sets are compared.
  recorded.erase(u"");
  std::set<Text> drawn;
  for (const standin::ShapePtr& shape : chart.sheet.shapes.All()) drawn.insert(shape->name);
  EXPECT_EQ(drawn, recorded);
}

TEST(FailingCall, DrawingEitherRecordsTheLineOrLeavesNothing) {
  for (const TextView in_box : {u"0", u"1"}) {
    FailEachCall(
        [&](Chart& chart) {
          DrawNamedLine(chart);
          chart.Set(keys::Cell_OR_TBOX, in_box);
          // One value drives both settings, so the first round names the line in its cell without
          // a margin, and the second uses a box and a margin.
          chart.Set(keys::Line_Yohaku, in_box);
          chart.Fill({10, 6, 10, 7});
          chart.sheet.Enter(7, 9, u"前の文字");
          // The first two clicks belong to the preparation; the third, which draws the line, is
          // the command whose calls fail.
          ClickCell(chart, kArchLine.start);
          ClickCell(chart, kArchLine.bend);
        },
        [](Chart& chart) { ClickCell(chart, kArchLine.end); },
        [](Chart& chart, auto act) {
          const Rireki_Row earlier = chart.LastLine();
          act();
          ExpectSheetMatchesHistory(chart);
          EXPECT_EQ(chart.Lines().at(0), earlier);
          // A single row means that the new line was not recorded: the old text must then be in
          // the cell where the name would go, and the user is told that work stopped.
          if (chart.Lines().size() == 1) {
            EXPECT_EQ(chart.sheet.ValueAt(7, 9), u"前の文字");
            EXPECT_THAT(chart.display.messages,
                        ElementsAre(forms::MessageRequest{u"エラーを検出しました", u"作業中止"}));
          } else {
            // A line that stands is not called off: a failure after it was recorded says so.
            EXPECT_THAT(chart.display.messages,
                        testing::AnyOf(testing::IsEmpty(), ElementsAre(IsKeptLineReport())));
          }
          // Start and bend lie outside the holiday cells filled above, so a fill found here would
          // be a mark left by a click.
          EXPECT_FALSE(chart.IsFilled(kArchLine.start) || chart.IsFilled(kArchLine.bend));
          EXPECT_FALSE(chart.HasStoredClicks());
        });
  }
}

TEST(FailingCall, TheFirstLineLeavesNoHalfMadeHistorySheet) {
  FailEachCall(
      [](Chart& chart) {
        chart.host.Model().SelectCells({{5, 3, 8, 10}});
      },
      [](Chart& chart) { Call(chart.session, "MouseClick_RightClick.RightClick_Draw"); },
      [](Chart& chart, auto act) {
        act();
        ASSERT_EQ(&chart.host.ActiveSheet(), &chart.sheet);
        for (const standin::SheetPtr& other : chart.host.ActiveWorkbook().sheets) {
          // A history sheet may be left over, but it has to be hidden: the chart's own sheet is
          // the one visible sheet.
          EXPECT_EQ(other->visible, other.get() == &chart.sheet);
        }
        ExpectSheetMatchesHistory(chart);
      });
}

TEST(FailingCall, AFailedReplacementLeavesTheMarkedLineAndItsLabel) {
  bool redrawn = false;
  FailEachCall(
      [&](Chart& chart) {
        // A failed click is reported.
        chart.display.expect_handler_errors = true;
        DrawNamedLine(chart);
        MarkForReplacement(chart.session, chart.LastLine().group);
        // The flag outlives a single chart, so the preparation has to reset it.
        redrawn = false;
        chart.services.redraw.AI_ReDraw = [&] { redrawn = true; };
      },
      [](Chart& chart) { chart.Draw(kFlatLine); },
      [&](Chart& chart, auto act) {
        const Rireki_Row marked = chart.LastLine();
        const standin::Box label = chart.ShapeNamed(marked.text_box).frame;
        act();
        ExpectSheetMatchesHistory(chart);
        if (redrawn) return;
        EXPECT_THAT(chart.Lines(), ElementsAre(marked));
        EXPECT_EQ(chart.ShapeNamed(marked.text_box).frame, label);
      });
}

TEST(FailingCall, DeletingTouchesNoOtherLineSaysWhenItFailsAndCanBeRepeated) {
  const auto delete_latest = [](Chart& chart) {
    Call(chart.session, "Toolbar_Style.DeleteLatestLine");
  };
  // A line named in its cell, then one named in a box.
  const auto two_lines = [](Chart& chart) {
    DrawNamedLine(chart);
    chart.Set(keys::Cell_OR_TBOX, u"1");
    chart.Draw(kFlatLine);
  };
  // An undisturbed deletion supplies the contents that every failing run is compared with.
  Chart sound;
  sound.Set(keys::DR, u"0");
  two_lines(sound);
  delete_latest(sound);
  const std::vector<Text> deleted = BookContents(sound);

  FailEachCall(two_lines, delete_latest, [&](Chart& chart, auto act) {
    chart.display.expect_handler_errors = true;
    const Rireki_Row earlier = chart.Lines().at(0);
    act();
    const int64_t errors = MessagesTitled(chart, u"エラー");
    // If the deletion was completed, no error message or one will do; otherwise there must be
    // exactly one. Two fail either way, since min turns them into 1.
    EXPECT_EQ(errors, BookContents(chart) == deleted ? std::min<int64_t>(errors, 1) : 1);
    EXPECT_EQ(chart.display.messages.size(), errors);
    // With both rows left, the deletion is repeated and must now succeed. With one row left it is
    // not, so a shape that outlived its row fails the comparison below.
    if (chart.Lines().size() == 2) delete_latest(chart);
    EXPECT_THAT(chart.Lines(), ElementsAre(earlier));
    EXPECT_EQ(BookContents(chart), deleted);
  });
}

TEST(FailingCall, TextOnItsWayIntoABoxIsNeverLost) {
  FailEachCall([](Chart& chart) { chart.sheet.Enter(1, 1, u"掘削"); },
               [](Chart& chart) { Call(chart.session, "Func.HenkanText"); },
               [](Chart& chart, auto act) {
                 act();
                 // Text still in its cell is not lost. If the cell is empty, a box must hold the
                 // text, and at(0) throws when there is none.
                 if (chart.sheet.CellAt(1, 1)) return;
                 EXPECT_EQ(chart.sheet.shapes.All().at(0)->text_frame.text, u"掘削");
               });
}

}  // namespace
}  // namespace tarvelo::test
