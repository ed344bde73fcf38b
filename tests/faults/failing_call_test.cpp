// Whichever single call to Excel fails, these commands either do their whole work or say why, once,
// and lose nothing that they were not asked to change.
#include <functional>
#include <set>

#include "drawing/chart.h"
#include "support/user.h"
#include "text/tree_form.h"

namespace tarvelo::test {
namespace {

// Row 3, column 2, the cell B3. LayOut selects it, and the phrase commands write there; I7 holds a
// text that no command may touch.
constexpr Cell kTarget{3, 2};
constexpr Cell kOtherText{7, 9};
// Excel keeps red in the lowest byte of a colour.
constexpr int32_t kRed = 0xFF;

struct Command {
  // For the test's name.
  const char* name;
  // Runs before the failure is set, so its calls to Excel neither fail nor count.
  std::function<void(Chart&)> prepare;
  std::function<void(Chart&)> run;
  // The work is whole.
  std::function<bool(Chart&)> done;
  // What may be seen when it is not.
  std::function<void(Chart&)> otherwise;
};

// A chart with a named line, a text beside it and another in the cell that a command writes to.
void LayOut(Chart& chart) {
  chart.Set(keys::DR, u"0");
  chart.name = u"掘削";
  chart.Draw({{20, 5}, {20, 8}, {20, 14}});
  chart.sheet.Enter(kOtherText.row, kOtherText.column, u"前の文字");
  chart.sheet.Enter(kTarget.row, kTarget.column, u"元の文字");
  chart.host.Model().SelectCells({standin::Area::Of({kTarget.row, kTarget.column})});
  // A failure can come before the user is asked anything.
  chart.display.improvise = true;
  chart.display.expect_handler_errors = true;
}

void WillPick(Chart& chart, TextView phrase) {
  // Merely registers the user's part; the form opens later. The phrase is captured as a view, so
  // the text behind it must last until then.
  chart.display.WhenModal<TreeForm>([phrase](TreeForm& picker) {
    user::Click(picker.ONOFF);
    user::Fill(picker.EditeBox, phrase);
    user::Click(picker.WriteTextBox);
  });
}

Text TargetText(const Chart& chart) { return chart.sheet.TextAt(kTarget.row, kTarget.column); }

bool IsMarked(const Chart& chart, Cell cell) {
  return chart.sheet.FormatAt(cell.row, cell.column).interior.pattern != standin::kNone;
}

size_t StoredClickCount(Chart& chart) {
  // The clicks collected so far: 1 after the start of a line, 2 after its bend.
  return ReadSettingsSection(chart.session, u"ThreePointData").size();
}

// The shapes that no line of the history names.
std::vector<standin::ShapePtr> OtherShapes(Chart& chart) {
  std::set<Text> recorded;
  // A line of the history names its group and its text box. What remains is what a command drew,
  // including anything it left behind on failing.
  for (const Rireki_Row& line : chart.Lines()) recorded.insert({line.group, line.text_box});
  std::vector<standin::ShapePtr> others;
  for (const standin::ShapePtr& shape : chart.sheet.shapes.All()) {
    if (!recorded.contains(shape->name)) others.push_back(shape);
  }
  return others;
}

void WritePhrase(Chart& chart) {
  // The tag colours what follows it and doesn't appear in the text: "ab" is left, with colour 0
  // for a and red for b.
  WillPick(chart, u"a<色赤>b");
  Call(chart.session, "Func.mojiinput_to_Cell");
}

const Command kCommands[] = {
    {"RenamingTheChartSheet", [](Chart& chart) { chart.display.AnswerInput(u"新工程"); },
     [](Chart& chart) { Call(chart.session, "Func.Change_ASN"); },
     [](Chart& chart) { return chart.sheet.name == u"新工程"; },
     [](Chart& chart) { EXPECT_EQ(chart.sheet.name, u"Sheet1"); }},
    {"WritingAPhraseIntoTheCell", [](Chart& chart) { BaseSet_Cell_OR_TBOX(chart.session, 0); },
     WritePhrase,
     [](Chart& chart) {
       const standin::Cell* cell = chart.sheet.CellAt(kTarget.row, kTarget.column);
       // The text is compared first, so the pointer isn't followed unless the cell holds "ab".
       return TargetText(chart) == u"ab" && cell->character_colors == std::vector{0, kRed} &&
              !chart.sheet.FormatAt(kTarget.row, kTarget.column).wrap_text;
     },
     [](Chart& chart) {
       EXPECT_THAT(OtherShapes(chart), testing::IsEmpty());
       // The phrase may be in the cell without its colours or layout, but a blank cell would mean
       // that the old text was lost.
       EXPECT_THAT(TargetText(chart), testing::AnyOf(u"元の文字", u"ab"));
     }},
    {"WritingAPhraseIntoATextBox", [](Chart& chart) { BaseSet_Cell_OR_TBOX(chart.session, 1); },
     WritePhrase,
     [](Chart& chart) {
       const std::vector<standin::ShapePtr> boxes = OtherShapes(chart);
       // The text moves into the box: there must be one new box, and the cell must be empty.
       // Failing that, the cell keeps its old text and no box remains.
       return boxes.size() == 1 && boxes[0]->text_frame.text == u"ab" &&
              boxes[0]->text_frame.character_colors == std::vector{0, kRed} &&
              TargetText(chart).empty();
     },
     [](Chart& chart) {
       EXPECT_THAT(OtherShapes(chart), testing::IsEmpty());
       EXPECT_EQ(TargetText(chart), u"元の文字");
     }},
    {"TheFirstClickOfALine", [](Chart&) {}, [](Chart& chart) { ClickCell(chart, kFlatLine.start); },
     [](Chart& chart) { return StoredClickCount(chart) == 1 && IsMarked(chart, kFlatLine.start); },
     [](Chart& chart) {
       EXPECT_EQ(StoredClickCount(chart), 0);
       EXPECT_FALSE(IsMarked(chart, kFlatLine.start));
     }},
    {"TheSecondClickOfALine", [](Chart& chart) { ClickCell(chart, kFlatLine.start); },
     [](Chart& chart) { ClickCell(chart, kFlatLine.bend); },
     [](Chart& chart) {
       return StoredClickCount(chart) == 2 && IsMarked(chart, kFlatLine.start) &&
              IsMarked(chart, kFlatLine.bend);
     },
     [](Chart& chart) {
       // Zero and not one: when the second click fails the first is given up too, so the user
       // starts the line afresh.
       EXPECT_EQ(StoredClickCount(chart), 0);
       EXPECT_FALSE(IsMarked(chart, kFlatLine.start) || IsMarked(chart, kFlatLine.bend));
     }},
    {"AClickOnAnotherSheet", [](Chart& chart) { ClickCell(chart, kFlatLine.start); },
     [](Chart& chart) {
       // The first click waits on Sheet1 while this one lands elsewhere. It must be forgotten in
       // any case; after a failure its mark alone may remain.
       chart.host.Model().AddSheet(chart.host.ActiveWorkbook());
       ClickCell(chart, {3, 3});
       chart.host.Model().ActivateSheet(chart.host.ActiveWorkbook().FindSheet(u"Sheet1"));
     },
     [](Chart& chart) { return StoredClickCount(chart) == 0 && !IsMarked(chart, kFlatLine.start); },
     [](Chart& chart) { EXPECT_EQ(StoredClickCount(chart), 0); }},
};

// GoogleTest finds this by its name and prints it for the parameter, in place of the raw bytes of
// the struct.
void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

class SingleFailure : public testing::TestWithParam<Command> {};

TEST_P(SingleFailure, TheCommandDoesItsWorkOrSaysWhyOnce) {
  const Command& command = GetParam();
  // Starts as true to let the loop begin. The loop ends with the first pass in which no call
  // failed, so the command is also seen to work undisturbed, or as soon as a check has failed.
  bool failed = true;
  for (int64_t call = 1; failed && !HasFailure(); ++call) {
    SCOPED_TRACE(call);
    Chart chart;
    LayOut(chart);
    command.prepare(chart);
    const std::vector<Rireki_Row> lines = chart.Lines();
    // Set after the preparation and after the history was read, so call 1 is the first that the
    // command itself makes.
    chart.host.Calls().FailCall(call);
    const std::optional<Error> handed_on = CarryOn([&] { command.run(chart); });
    // Has to be read before CancelFailure clears it. The cancelling in turn comes before the
    // checks, so that no check can run into a failure still waiting.
    failed = !chart.host.Calls().FailurePending();
    chart.host.Calls().CancelFailure();

    // The command must report its error itself and not pass it to the caller.
    EXPECT_FALSE(handed_on);
    const std::vector<forms::MessageRequest>& messages = chart.display.messages;
    ASSERT_LE(messages.size(), 1U);
    for (const forms::MessageRequest& message : messages) EXPECT_EQ(message.title, u"エラー");
    // A failed call need not stop the work, and then no message is needed. Unfinished work is
    // accepted solely after a failure, with one message.
    if (!command.done(chart)) {
      EXPECT_TRUE(failed);
      EXPECT_EQ(messages.size(), 1U);
      command.otherwise(chart);
    }
    EXPECT_EQ(chart.Lines(), lines);
    for (const Rireki_Row& line : lines) {
      EXPECT_TRUE(chart.sheet.shapes.Find(line.group) && chart.sheet.shapes.Find(line.text_box));
    }
    EXPECT_EQ(chart.sheet.TextAt(kOtherText.row, kOtherText.column), u"前の文字");
    EXPECT_TRUE(chart.ExcelIsUsable());
    // The flag must be down again even when the command broke off halfway.
    EXPECT_FALSE(chart.session.ZokuseiLoading);
  }
}

INSTANTIATE_TEST_SUITE_P(, SingleFailure, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<Command>& tested) {
                           // GoogleTest takes letters, digits and underscores here and wants the
                           // names to differ, so a command's name can't hold spaces.
                           return std::string{tested.param.name};
                         });

}  // namespace
}  // namespace tarvelo::test
