// What the wrappers add to the plain calls.
#include "runtime/convert.h"
#include "support/bare_host.h"

namespace tarvelo::excel {
namespace {

using test::ErrorOf;
using Wrappers = test::BareHostTest;

// An unset wrapper can be made, passed on and tested for truth without an error; kNoObject comes
// when a member is called through it.
TEST_F(Wrappers, AnUnsetWrapperIsNoObject) {
  EXPECT_EQ(ErrorOf([] { Application{}.Version(); }), kNoObject);

  // With its workbook closed the model has no active sheet, which gives the unset wrapper used
  // below.
  host.Model().CloseWorkbook(host.Model().active_workbook);
  EXPECT_FALSE(app.ActiveSheet());
  EXPECT_EQ(app.Selection().TypeName(), u"Nothing");
  EXPECT_EQ(ErrorOf([&] { app.ActiveSheet().Name(); }), kNoObject);
}

TEST_F(Wrappers, FindTellsAMissFromAFailure) {
  const Text name = shapes.AddLine({0, 0}, {9, 9}).Name();
  EXPECT_TRUE(shapes.Find(name));
  EXPECT_FALSE(shapes.Find(ToUpper(name)));
  EXPECT_FALSE(shapes.Find(u"Group 9"));
  EXPECT_FALSE(shapes.Find(u""));
  EXPECT_FALSE(app.Sheets().Find(u"Sheet9"));
  EXPECT_FALSE(app.CommandBars().Find(u"工程表"));

  // The count starts here, so call 1 is Find's own. The same name was found above, which leaves
  // the failing call as the sole cause of the error.
  host.Calls().FailCall(1);
  EXPECT_EQ(ErrorOf([&] { shapes.Find(name); }), kApplicationError);
}

TEST_F(Wrappers, ABlockIsATableWithBaseOneEvenForASingleCell) {
  // Column 28 is 26 + 2, hence AB. In the block, At(2, 3) means row 2 + 1 = 3 and column 26 + 2 =
  // 28, the same cell.
  sheet.Cells(3, 28).SetValue(7);
  EXPECT_EQ(sheet.Range(u"AB3").Values().At(1, 1), Variant{7});

  const Range block = sheet.Range({2, 26, 4, 28});
  EXPECT_EQ(block.Address(), u"Z2:AB4");
  EXPECT_EQ(block.Bounds(), (Area{2, 26, 4, 28}));
  EXPECT_EQ(block.Values().At(2, 3), Variant{7});
}

TEST_F(Wrappers, LiteralTextComesBackAsItWasWritten) {
  const Range cell = sheet.Cells(1, 1);
  // Typed plainly, Excel would take these for a formula, a number, a date, a prefix mark and a
  // truth value.
  for (const Text text : {u"=1+1", u"007", u"1-2", u"'quoted", u"TRUE", u""}) {
    cell.SetLiteralText(text);
    EXPECT_EQ(cell.Value(), text.empty() ? Variant{} : text);
  }
}

TEST(TextBoxWrapper, PassesALongTextInPieces) {
  const test::BareHost old{11};
  const TextBox box = old.shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 1, 1}).AsTextBox();
  // The 511 letters make two runs of 255 and one letter over. Each run has its own letter, so a
  // lost or swapped piece shows.
  const Text text = Text(255, u'あ') + Text(255, u'い') + u"う";
  box.SetText(text);
  EXPECT_EQ(box.Text(), text);
}

TEST_F(Wrappers, InputBoxesGiveTheirTypeOrNothingForCancel) {
  // Entries are taken from the back: "twelve" is turned down, "12" answers the number prompt,
  // "False" counts as text and not as a cancel, and B2:D9 becomes rows 2 to 9, columns 2 to 4.
  std::vector<Text> entries{u"B2:D9", u"False", u"12", u"twelve"};
  host.Model().hooks.input_box = [&](const standin::InputRequest&) -> std::optional<Text> {
    if (entries.empty()) return std::nullopt;
    const Text entry = entries.back();
    entries.pop_back();
    return entry;
  };
  EXPECT_EQ(app.InputNumber(u"?", u"!"), 12);
  EXPECT_EQ(app.InputText(u"?", u"!"), u"False");
  EXPECT_EQ(app.InputRange(u"?", u"!")->Bounds(), (Area{2, 2, 9, 4}));

  EXPECT_FALSE(app.InputNumber(u"?", u"!"));
  EXPECT_FALSE(app.InputText(u"?", u"!"));
  EXPECT_FALSE(app.InputRange(u"?", u"!"));
}

TEST_F(Wrappers, AnInnerGuardLeavesTheOuterOneInForce) {
  const EventsOff outer{app};
  { const EventsOff inner{app}; }
  EXPECT_FALSE(host.Model().enable_events);
}

TEST_F(Wrappers, GuardsGiveEverythingBackWhicheverCallFails) {
  const standin::Application& state = host.Model();
  // Each pass fails a later call. A failure still pending after a pass means that the block made
  // fewer calls than that, so the last pass ran undisturbed.
  for (int call = 1; !host.Calls().FailurePending(); ++call) {
    host.Calls().FailCall(call);
    CarryOn([&] {
      const EventsOff events{app};
      const ScreenUpdatingOff updating{app};
      const AlertsOff alerts{app};
      const InteractiveOff interactive{app};
      const ManualCalculation calculation{app};
      EXPECT_FALSE(state.enable_events || state.screen_updating || state.display_alerts ||
                   state.interactive);
      EXPECT_EQ(state.calculation, xlCalculationManual);
      // One more call while the five guards are held, so that a failure can also strike between
      // taking and giving back.
      sheet.Name();
    });
    ASSERT_TRUE(state.enable_events && state.screen_updating && state.display_alerts &&
                state.interactive)
        << call;
    ASSERT_EQ(state.calculation, xlCalculationAutomatic) << call;
  }
}

}  // namespace
}  // namespace tarvelo::excel
