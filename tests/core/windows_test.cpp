// The progress window, and the input box for Excel 97.
#include "core/excel97_input.h"
#include "core/progress_window.h"
#include "forms/input.h"
#include "forms/input_form.h"
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using ProgressTest = Fixture;

// The form shown beforehand must be out of reach while the message is up and within reach again
// afterwards.
TEST_F(ProgressTest, ExcelAndOurFormsGetTheirInputBackHoweverTheWorkEnds) {
  forms::InputForm behind{display, {}};
  behind.Show();
  CarryOn([&] {
    const NowMessage message{session, u"処理中"};
    EXPECT_FALSE(session.XlApp.Interactive());
    EXPECT_FALSE(forms::Input::CanReach(behind.OK));
    EXPECT_FALSE(session.The<frmSplash>().ProgressBar1.Visible());
    // Leaving by an exception still destroys message, so the checks below rest on its destructor
    // and not on a closing call.
    throw Error(kOverflow);
  });
  EXPECT_TRUE(session.XlApp.Interactive());
  EXPECT_TRUE(forms::Input::CanReach(behind.OK));
  EXPECT_FALSE(session.The<frmSplash>().IsLoaded());
}

TEST_F(ProgressTest, TheBarMovesAtABoundedRateAndStopsAtItsEnd) {
  const NowMessage message{session, u"処理中", 2, 1000};
  display.do_events_calls = 0;
  for (int value = 0; value < 1020; ++value) {
    // One tick per call makes 1020 ticks, in which 6 to 29 rounds of events may run. The last 19
    // values lie past the maximum of 1000.
    ++system.ticks;
    message.SetProgress(value);
  }
  EXPECT_THAT(display.do_events_calls, testing::AllOf(testing::Gt(5), testing::Lt(30)));
  EXPECT_EQ(session.The<frmSplash>().ProgressBar1.Value(), 1000);
}

TEST(Excel97InputTest, AsksOnlyUnderExcel97OutsideTheNtFamily) {
  Rig later{11};
  later.system.platform = 1;
  EXPECT_EQ(Excel97_InputBox(later.session, u"元", u"問"), std::nullopt);

  // Version 8 without platform 1 opens no box either, so the first prompt recorded below belongs
  // to the first answered call.
  Rig rig{8};
  EXPECT_EQ(Excel97_InputBox(rig.session, u"元", u"問"), std::nullopt);
  rig.system.platform = 1;
  rig.display.AnswerInput(u"新");
  rig.display.AnswerInput(std::nullopt);
  EXPECT_EQ(Excel97_InputBox(rig.session, u"元", u"問"), u"新");
  // A cancelled box gives back the second argument, and a prompt of NULL adds nothing to the fixed
  // sentence.
  EXPECT_EQ(Excel97_InputBox(rig.session, u"元", u"NULL"), u"元");
  EXPECT_EQ(rig.display.input_boxes.at(0).prompt,
            u"Excel97は、こちらから入力して下さい。\r\n\r\n問");
  EXPECT_EQ(rig.display.input_boxes.at(1).prompt, u"Excel97は、こちらから入力して下さい。");
}

}  // namespace
}  // namespace tarvelo::test
