// What the holiday files say, and what kind of day that makes of a date.
#include "sheets/holiday_rules.h"

#include "sheets/holiday_files.h"
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using enum HolidayKind;

class HolidayRulesTest : public Fixture {
 protected:
  // One letter a day for its fill: sAturday, sUnday, Public, Leave, or a dot for none.
  std::string Fills(Date first, int days) {
    // Both the files and the options are read afresh on each call, so a test can change either
    // between two calls and see the difference.
    HolidayRules rules{Holiday_INI_Load(session), options};
    std::string fills;
    for (int day = 0; day < days; ++day) {
      // The letters stand in the order of the enum's values, so reordering HolidayKind means
      // reordering this string.
      const std::optional<HolidayKind> fill = rules.Next(first.AddDays(day)).fill;
      fills += fill ? "AUPL"[static_cast<int>(*fill)] : '.';
    }
    return fills;
  }

  // The digits rank the kinds, strongest first: 1 the weekend, 2 public holidays, 3 leave. "312"
  // therefore tries leave before the weekend.
  HolidayOptions options{u"123", true};
};

// A file that exists stays as it is, even when empty; the two missing ones are written. Their
// defaults free the second and fourth Saturday, so December 5 and 19 stay blank. The leave of
// 1228-0103 runs over the new year, but January 3 shows U because the weekend ranks first.
TEST_F(HolidayRulesTest, MissingFilesAreWrittenWithTheirDefaults) {
  PutDataFile(u"祭日設定.ini", u"");
  // December 2026 begins on a Tuesday.
  EXPECT_EQ(Fills(Date::FromYmd(2026, 12, 1), 35), ".....U.....AU......U.....AULLLLLLU.");
  EXPECT_EQ(DataFile(u"土日設定.ini"), u"0067\r\n0087\r\n0041\r\n");
  EXPECT_EQ(DataFile(u"特休設定.ini"), u"0707      創立記念日\r\n1228-0103 現場休暇\r\n");
  EXPECT_EQ(DataFile(u"祭日設定.ini"), u"");
}

// May 3, 2015 is a Sunday and a public holiday, and the 4th and 5th are holidays themselves, so
// the substitute moves on to Wednesday the 6th. Releasing public holidays also uncovers the Sunday
// below the one on the 3rd.
TEST_F(HolidayRulesTest, SubstituteHolidayWaitsForAFreeDay) {
  const Date second_of_may = Date::FromYmd(2015, 5, 2);
  EXPECT_EQ(Fills(second_of_may, 6), ".UPPP.");
  options.substitutes = false;
  EXPECT_EQ(Fills(second_of_may, 6), ".UPP..");
  options = {u"213", true};
  EXPECT_EQ(Fills(second_of_may, 6), ".PPPP.");
  options.released = {kPublic};
  EXPECT_EQ(Fills(second_of_may, 6), ".U....");
}

TEST_F(HolidayRulesTest, PrecedenceAndReleasedColoursDecideADayOfAllThreeKinds) {
  PutDataFile(u"祭日設定.ini", u"1212      祝\r\n");
  PutDataFile(u"特休設定.ini", u"1212      休\r\n");
  // December 12, 2026 is a second Saturday, free by the default weekend file, so all three kinds
  // meet on it. An empty precedence marks nothing.
  const std::pair<HolidayOptions, DayMarks> cases[] = {
      {{u"123"}, {kSaturday, {kPublic}, {u"祝"}}},
      {{u"213"}, {kPublic, {kPublic}, {}}},
      {{u"312"}, {kSpecialLeave, {kSpecialLeave}, {u"休"}}},
      {{u"312", true, {kSpecialLeave}}, {std::nullopt, {kSpecialLeave}, {}}},
      {{u"123", true, {kSaturday}}, {kPublic, {kPublic}, {u"祝"}}},
      {{u"123", true, {kSaturday, kPublic}}, {kSpecialLeave, {kPublic}, {u"祝", u"休"}}},
      {{u""}, {}},
  };
  for (const auto& [chosen, expected] : cases) {
    SCOPED_TRACE(ToUtf8(chosen.precedence) + testing::PrintToString(chosen.released));
    HolidayRules rules{Holiday_INI_Load(session), chosen};
    EXPECT_EQ(rules.Next(Date::FromYmd(2026, 12, 12)), expected);
  }
}

// In a code such as 0572 the third digit picks the week, 4 for every one and 5 to 9 for the first
// to the fifth, and the last the weekday from 1 for Sunday: the third Monday of May, the 18th.
// Month 00 means every month. In the weekend file 0063 still counts as the second Sunday, May 10.
// A blank name is enough for 0528, while 0504 without one is skipped.
TEST_F(HolidayRulesTest, ReadsEveryFormOfLineAndSkipsTheMalformed) {
  PutDataFile(u"土日設定.ini", u"\r\n0037\r\n00x7\r\n005\r\n0057 第１\r\n0097\r\n0063\r\n");
  PutDataFile(
      u"祭日設定.ini",
      u"\r\n0504\r\n05x5      a\r\n0549      b\r\n0044      毎週水曜\r\n0572      第３月曜\r\n"
      u"0672      六月\r\n0528      \r\n");
  PutDataFile(u"特休設定.ini", u"0507\r\n0507-0532 a\r\n0507-     b\r\n0514-0515 c\r\n0501      d");
  // May 2026 begins on a Friday.
  EXPECT_EQ(Fills(Date::FromYmd(2026, 5, 1), 31), "LA...P...U..PLL..P.P......PP.A.");
}

// A line written by hand is named by what follows its date and the blanks after it.
TEST_F(HolidayRulesTest, HandWrittenLinesAreNamedAsMeant) {
  PutDataFile(u"土日設定.ini", u"");
  PutDataFile(u"祭日設定.ini", u"0505 こどもの日です\n0506\t振替\n0507        長い\n0508\n");
  PutDataFile(u"特休設定.ini", u"0509 創立\n0510-0511  連休\n0512-0512\n");
  HolidayRules rules{Holiday_INI_Load(session), options};
  std::vector<std::vector<Text>> names;
  for (Date day = Date::FromYmd(2026, 5, 5); day.Day() <= 12; day = day.AddDays(1)) {
    names.push_back(rules.Next(day).names);
  }
  EXPECT_EQ(
      names,
      (std::vector<std::vector<Text>>{
          {u"こどもの日です"}, {u"振替"}, {u"長い"}, {}, {u"創立"}, {u"連休"}, {u"連休"}, {}}));
}

// A period that ends before it starts wraps around the year, so 0305-0303 leaves only March 4
// free.
TEST_F(HolidayRulesTest, LeavePeriodsKnowTheLeapDay) {
  PutDataFile(u"土日設定.ini", u"");
  PutDataFile(u"特休設定.ini", u"0228-0229 閏\r\n");
  EXPECT_EQ(Fills(Date::FromYmd(2028, 2, 27), 4), ".LL.");
  EXPECT_EQ(Fills(Date::FromYmd(2027, 2, 27), 3), ".L.");
  PutDataFile(u"特休設定.ini", u"0305-0303 長期\r\n");
  EXPECT_EQ(Fills(Date::FromYmd(2028, 2, 28), 7), "LLLLL.L");
}

}  // namespace
}  // namespace tarvelo::test
