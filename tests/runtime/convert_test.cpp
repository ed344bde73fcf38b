// Conversions between numbers, dates and text.
#include "runtime/convert.h"

#include "support/expect.h"

namespace tarvelo::test {
namespace {

TEST(Convert, ReadsWholeNumbersWithHalvesToEven) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. True counts as -1, and
  // 1e-999, too small for a double, becomes 0 instead of an error.
  const std::pair<Variant, int32_t> cases[] = {
      {u"2.5", 2},   {u"3.5", 4},    {u"-2.5", -2}, {u" 12 ", 12}, {u"１２", 12}, {u"1,000", 1000},
      {u"1E2", 100}, {u"&HFF", 255}, {u"+.6", 1},   {true, -1},    {Empty{}, 0},  {u"1e-999", 0}};
  for (const auto& [value, number] : cases) EXPECT_EQ(ToInt32(value), number);
}

TEST(Convert, TellsAMismatchFromAnOverflow) {
  for (const char16_t* text :
       {u"", u"abc", u"1x", u"-", u".", u"1 2", u"1E", u"&H", u"nan", u"inf"}) {
    EXPECT_EQ(ErrorOf([&] { ToInt32(text); }), kTypeMismatch) << ToUtf8(text);
    // IsNumeric has to agree with ToInt32: what one refuses as a mismatch, the other must not call
    // a number.
    EXPECT_FALSE(IsNumeric(text));
  }
  EXPECT_EQ(ErrorOf([] { ToText(CellError{2007}); }), kTypeMismatch);
  // The range is checked after rounding. 2147483647.4 rounds down and fits, while 2147483647.5
  // goes to the even 2147483648, one too many.
  EXPECT_EQ(ToInt32(u"2147483647.4"), INT32_MAX);
  EXPECT_EQ(ErrorOf([] { ToInt32(u"2147483647.5"); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { ToInt16(32768); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { ToSingle(u"1e39"); }), kOverflow);
  // An exponent of this length must still count as an overflow, not as unreadable text.
  EXPECT_EQ(ErrorOf([] { ToDouble(u"1e99999999999"); }), kOverflow);
}

TEST(Convert, WritesSevenDigitsOfASingleAndFifteenOfADouble) {
  // 0.1 + 0.2 is stored as 0.30000000000000004, which fifteen digits round to 0.3. A single of 1e7
  // needs eight digits, so it takes an exponent, and negative zero loses its sign.
  const std::pair<Variant, Text> cases[] = {{1.5F, u"1.5"},
                                            {0.1F, u"0.1"},
                                            {12.0F, u"12"},
                                            {-0.0F, u"0"},
                                            {1e7F, u"1E+07"},
                                            {3.1415927F, u"3.141593"},
                                            {1200.0F, u"1200"},
                                            {-0.001F, u"-0.001"},
                                            {1.5e-10F, u"1.5E-10"},
                                            {0.1 + 0.2, u"0.3"},
                                            {1.0 / 3, u"0.333333333333333"},
                                            {false, u"False"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
}

TEST(Convert, ReadsFlagsAndLeadingNumbers) {
  EXPECT_TRUE(ToBool(u"tRUE"));
  EXPECT_TRUE(ToBool(u"-1"));
  EXPECT_FALSE(ToBool(u"0"));
  // Val skips blanks even between digits and stops at the first character it cannot use. The comma
  // stops it too, although ToInt32 reads the same text as 1000.
  EXPECT_EQ(Val(u" 1 2.5日"), 12.5);
  EXPECT_EQ(Val(u"1,000"), 1);
  EXPECT_EQ(Val(u"日"), 0);
}

TEST(Convert, ReadsAndWritesDates) {
  const Date day{46418};
  EXPECT_EQ(ToText(day), u"2027/01/31");
  EXPECT_EQ(ToText(Date{46418.75}), u"2027/01/31 18:00:00");
  for (const char16_t* text :
       {u"2027/1/31", u"2027 / 1 / 31", u"27-01-31", u"２０２７年１月３１日"}) {
    EXPECT_EQ(ToDate(text), day) << ToUtf8(text);
  }
  EXPECT_EQ(ToDate(u"1/31", 2027), day);
  // A missing day means the first of the month, 30 days before 46418.
  EXPECT_EQ(ToDate(u"2027/1"), Date{46388});
  EXPECT_EQ(ToDate(u"2027/1/31 6:00"), Date{46418.25});
  for (const char16_t* text : {u"1/31", u"2027/2/29", u"2027/13/1", u"2027//1", u"46418", u""}) {
    EXPECT_FALSE(IsDate(text)) << ToUtf8(text);
  }
}

TEST(Date, CountsThroughMonthsAndLeapYears) {
  EXPECT_EQ(Date::FromYmd(2027, 1, 31).Weekday(), 1);
  // Month 14 of 2026 is February 2027, and day 0 is the day before its first.
  EXPECT_EQ(Date::FromYmd(2026, 14, 0), Date::FromYmd(2027, 1, 31));
  EXPECT_EQ(Date::FromYmd(2028, 1, 31).AddMonths(1), Date::FromYmd(2028, 2, 29));
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(9999, 12), 31);
  EXPECT_EQ(ErrorOf([] { Date::FromYmd(9999, 12, 31).AddDays(1); }), kInvalidArgument);
  EXPECT_EQ(ErrorOf([] { Date{1e30}.Year(); }), kOverflow);
}

}  // namespace
}  // namespace tarvelo::test
