// Making a date column a holiday by hand.
#include "support/call.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::test {
namespace {

using namespace excel;
using testing::ElementsAre;
using testing::IsEmpty;

// Colours hold red in the lowest byte, so this is full red and green without blue.
constexpr int32_t kYellow = 0x00FFFF;

class HolidayToggle : public NewSheetFixture {
 protected:
  // The sheets of this version end at row 65536.
  HolidayToggle() : NewSheetFixture(11) {}

  // Lines on the left and right edges are what make a column count as ruled in these tests.
  void Rule(TextView address) {
    Cells(address).Borders(xlEdgeLeft).SetLineStyle(xlContinuous);
    Cells(address).Borders(xlEdgeRight).SetLineStyle(xlContinuous);
  }

  // Every successful toggle must also leave the active cell where it was and the screen updating,
  // so those two checks sit here and not in each test. The address is read after the selection, as
  // a selected range has a single active cell.
  void ToggleAt(TextView address) {
    Cells(address).Select();
    const Text active = session.XlApp.ActiveCell().Address();
    Call(session, "Func.HolidayHanten");
    EXPECT_EQ(session.XlApp.ActiveCell().Address(), active);
    EXPECT_TRUE(host.Model().screen_updating);
  }
};

// C1 is ruled but stays unfilled, and the painting ends with the ruling at C5. The yellow of C4
// survives the painting but not the clearing.
TEST_F(HolidayToggle, PaintsTheRuledColumnAroundOtherFillsAndClearsAllOfIt) {
  Rule(u"C1:C5");
  Cells(u"C4").Interior().SetColor(kYellow);
  ToggleAt(u"C3");
  EXPECT_THAT(Filled(u"B1:D7"), ElementsAre(u"C2", u"C3", u"C4", u"C5"));
  EXPECT_EQ(FormatOf(u"C5").interior, (standin::Interior{xlPatternLightDown, rgbWhite, 16744448}));
  EXPECT_EQ(FormatOf(u"C4").interior.color, kYellow);
  ToggleAt(u"C3");
  EXPECT_THAT(Filled(u"B1:D7"), IsEmpty());
}

// Only the cell directly above the ruling reaches it: C2 lies two rows up and changes nothing, C3
// paints C4 and C5.
TEST_F(HolidayToggle, ACellAboveTheRuledColumnReachesItEvenWithSundayReleased) {
  BaseSet_HSunCI(session, xlAutomatic);
  Rule(u"C4:C5");
  ToggleAt(u"C2");
  EXPECT_THAT(Filled(u"C1:C7"), IsEmpty());
  ToggleAt(u"C3");
  EXPECT_THAT(Filled(u"C1:C7"), ElementsAre(u"C4", u"C5"));
  EXPECT_EQ(FormatOf(u"C4").interior.color, rgbWhite);
}

// C4 is filled and becomes clear while its blank neighbours are painted. The merged C5:C6 must
// flip once, since a second flip for C6 would undo the first. C8 lies below the ruling but is
// filled, so it is cleared too; C9 stays blank and C10 keeps its fill. With three cells selected
// nothing changes.
TEST_F(HolidayToggle, DownwardsEachCellFlipsOnItsOwn) {
  BaseSet_ACTcellLow(session, 1);
  Rule(u"C2:C7");
  Cells(u"C5:C6").SetMergeCells(true);
  for (const TextView address : {u"C4", u"C8", u"C10"}) Cells(address).Interior().SetColor(kYellow);
  ToggleAt(u"C3");
  EXPECT_THAT(Filled(u"C1:C11"), ElementsAre(u"C3", u"C5", u"C6", u"C7", u"C10"));
  ToggleAt(u"C1:C3");
  EXPECT_THAT(Filled(u"C1:C11"), ElementsAre(u"C3", u"C5", u"C6", u"C7", u"C10"));
}

// There is no row 65537 to look at, so a walk that tested the next cell before its row number
// would fail here.
TEST_F(HolidayToggle, BothWalksStopAtTheLastRow) {
  Rule(u"C65535:C65536");
  ToggleAt(u"C65535");
  EXPECT_THAT(Filled(u"C65534:C65536"), ElementsAre(u"C65535", u"C65536"));
  BaseSet_ACTcellLow(session, 1);
  ToggleAt(u"C65535");
  EXPECT_THAT(Filled(u"C65534:C65536"), IsEmpty());
}

// The macro is called directly because ToggleAt expects it to succeed.
TEST_F(HolidayToggle, AFailureReachesTheCallerWithTheScreenUpdating) {
  host.Calls().FailCall("Range.Interior");
  EXPECT_EQ(ErrorOf([&] { Call(session, "Func.HolidayHanten"); }), kApplicationError);
  EXPECT_TRUE(host.Model().screen_updating);
}

}  // namespace
}  // namespace tarvelo::test
