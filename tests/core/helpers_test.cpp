// The small shared routines.
#include "core/helpers.h"

#include "excel/sheet.h"
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using Helpers = Fixture;

// Spaces are skipped and reading stops at the first other character, so " F Fx1" is FF, 255. FFFF
// stays 65535, while FFFFFFFF wraps to -1 in 32 bits. Text without a leading digit gives 0, but
// full-width digits give 999999999.
TEST_F(Helpers, ReadAndWriteColourText) {
  const std::pair<TextView, int32_t> cases[] = {{u"ff", 255},     {u"FFFF", 65535},
                                                {u" F Fx1", 255}, {u"FFFFFFFF", -1},
                                                {u"xyz", 0},      {u"ＦＦ", 999999999}};
  for (const auto& [text, color] : cases) EXPECT_EQ(HexText_ToLong(text), color) << ToUtf8(text);
  EXPECT_EQ(Long_ToHexText(0), u"0");
  EXPECT_EQ(Long_ToHexText(0x00FF00), u"FF00");
  EXPECT_EQ(Long_ToHexText(-1), u"FFFFFFFF");
}

TEST_F(Helpers, NameWeekdays) {
  EXPECT_EQ(Date_Weekday_Name(session, u"2027/1/31"), Variant{u"日曜日"});
  EXPECT_EQ(Date_Weekday_Name(session, u"あした"), Variant{});
  EXPECT_EQ(Weekday_Name_Get(8), u"");
}

// The lookup also writes: a sheet whose narrowed name matches is renamed to it. Searching for the
// wide spelling fails, as the sheet's name is narrowed before comparing, and letter case counts.
TEST_F(Helpers, FindASheetByItsNarrowNameAndGiveItThatName) {
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  sheet.SetName(u"Ａ工区");
  EXPECT_FALSE(Item_Name_Exists(session.XlApp.Sheets(), u"Ａ工区"));
  EXPECT_FALSE(Item_Name_Exists(session.XlApp.Sheets(), u"a工区"));
  EXPECT_TRUE(Item_Name_Exists(session.XlApp.Sheets(), u"A工区"));
  EXPECT_EQ(sheet.Name(), u"A工区");
}

}  // namespace
}  // namespace tarvelo::test
