// The options' readers and writers.
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using Settings = Fixture;

// Application and key names match in any letter case. A float is stored in its short form, 0.1,
// and a whole-number setting reads 2.5 as 2.
TEST_F(Settings, ReadDefaultsUntilSomethingIsStoredInAnyLetterCase) {
  EXPECT_EQ(LineGet_LineWeight(session), 1.5F);
  EXPECT_EQ(BaseGet_LIDATA(session), u"False");
  EXPECT_TRUE(LineGet_OrvaniSakuzu(session));

  LineSet_LineWeight(session, 0.1F);
  EXPECT_EQ(settings.Read(u"vantorel2000", u"Line", u"lineweight"), u"0.1");
  settings.Save(u"vantorel2000", u"Joint", u"arrow", u"2.5");
  EXPECT_EQ(JointGet_Arrow(session), 2);
}

// A stored empty text does not count as missing: it gives no default but a type mismatch. 40000 is
// a number, but too large for its setting.
TEST_F(Settings, FailOnATextOfTheWrongTypeOrSize) {
  SaveSetting(session, keys::ULine, u"");
  EXPECT_EQ(ErrorOf([&] { BaseGet_ULine(session); }), kTypeMismatch);
  SaveSetting(session, keys::TBS, u"40000");
  EXPECT_EQ(ErrorOf([&] { BaseGet_TBS(session); }), kOverflow);
}

TEST_F(Settings, StartAChartOnTheFirstOfNextMonth) {
  // December, so that next month also means next year.
  system.now = Date::FromYmd(2026, 12, 15);
  EXPECT_EQ(BaseGet_StartDate(session), Date::FromYmd(2027, 1, 1));
  BaseSet_StartDate(session, Date::FromYmd(2027, 4, 5));
  EXPECT_EQ(ReadSetting(session, keys::StartDate), u"2027/04/05");
  EXPECT_EQ(BaseGet_StartDate(session), Date::FromYmd(2027, 4, 5));
}

TEST_F(Settings, ShapeWhatTheSpecialWritersStore) {
  EXPECT_EQ(BaseSet_LIDATA(session, u"＝1"), u"'＝1");
  LineSet_FONT_FILL(session, 2.25);
  EXPECT_EQ(ReadSetting(session, keys::FONT_FILL), u"2.2");
  LineSet_OrvaniSakuzu(session, true);
  EXPECT_EQ(ReadSetting(session, keys::OrvaniSakuzu), u"-1");

  // 7.6 is rounded to 8. Then 21 is above the limit and x is no number, so each brings the message
  // and leaves the 8 in place.
  for (const TextView typed : {u"7.6", u"21", u"x"}) BaseSet_ANGOKETA(session, typed);
  EXPECT_EQ(BaseGet_ANGOKETA(session), 8);
  EXPECT_EQ(display.MessageTexts(), std::vector<Text>(2, u"20以下の整数値を入力して下さい"));
}

TEST_F(Settings, OpenTheWaveDialogOnlyForTheUsersOwnChoiceOfAWave) {
  std::vector<int32_t> opened_with;
  // Reads the setting from inside the dialog call, which shows that the new value is stored before
  // the dialog opens.
  services.dialogs.ShowWaveSettings = [&] { opened_with.push_back(LineGet_LineNumLine(session)); };
  // Forms 0 and 1 open nothing, 2 and 3 do. The later wave choices, under the guard and with
  // ReDrawMSG set to AI, must add no entry.
  for (const int32_t form : {0, 1, 2, 3}) LineSet_LineNumLine(session, form);
  {
    const ToolbarGuard guard{session};
    LineSet_LineNumLine(session, 2);
  }
  BaseSet_ReDrawMSG(session, u"AI");
  LineSet_LineNumLine(session, 3);
  EXPECT_THAT(opened_with, testing::ElementsAre(2, 3));
}

}  // namespace
}  // namespace tarvelo::test
