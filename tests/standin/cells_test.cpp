// The stand-in's cells: entry, formulas, display, formats and geometry.
#include "support/bare_host.h"

namespace tarvelo::excel {
namespace {

using standin::Edge;
using test::ErrorOf;
using StandInCells = test::BareHostTest;

// A leading = or + or - starts a formula, so "-掘削" turns into an unknown name, error 2029, while a
// lone "-" stays text. Wide digits count as digits, a leading apostrophe keeps the zeros and
// disappears from the value, and an empty text leaves the cell empty.
TEST_F(StandInCells, TextIsTakenAsTyped) {
  const std::pair<Text, Variant> cases[] = {{u"007", 7},
                                            {u"１２", 12},
                                            {u"1,500", 1500},
                                            {u"2027/1/31", Date::FromYmd(2027, 1, 31)},
                                            {u"true", true},
                                            {u"#N/A", CellError{2042}},
                                            {u"=1+2*3", 7},
                                            {u"+1+2", 3},
                                            {u"-掘削", CellError{2029}},
                                            {u"'007", u"007"},
                                            {u"&H10", u"&H10"},
                                            {u"-", u"-"},
                                            {u"基礎 工事", u"基礎 工事"},
                                            {u"", Empty{}}};
  int32_t row = 0;
  for (const auto& [typed, value] : cases) {
    // A fresh cell for each case keeps the format or value of one entry from affecting the next.
    const Range cell = sheet.Cells(++row, 1);
    cell.SetValue(typed);
    EXPECT_EQ(cell.Value(), value) << ToUtf8(typed);
  }

  // The same broken formula is refused in a general cell and kept as plain text once the format is
  // "@".
  const Range cell = sheet.Cells(1, 2);
  EXPECT_EQ(ErrorOf([&] { cell.SetValue(u"=1+"); }), kApplicationError);
  cell.SetNumberFormatLocal(u"@");
  cell.SetValue(u"=1+");
  EXPECT_EQ(cell.Value(), Variant{u"=1+"});
}

TEST_F(StandInCells, FormulasFollowTheirCellsAndReadInA1Notation) {
  const Range rate = sheet.Range(u"AG1");
  // From AG1, R[2]C is AG3 and RC[-5] is AB1. While AB1 is empty the division fails and the dash
  // shows; with 250000 in it, 2 / 250000 * 1000000 gives 8, so the formula must be worked out
  // again when a cell it refers to changes.
  rate.SetValue(u"=IF(ISERROR(R[2]C/RC[-5]*1000000)=TRUE,\"-\",R[2]C/RC[-5]*1000000)");
  sheet.Range(u"AG3").SetValue(2);
  EXPECT_EQ(rate.Text(), u"-");
  sheet.Range(u"AB1").SetValue(250000);
  EXPECT_EQ(rate.Text(), u"8");

  // The sum is 250000 + 8 + 0 + 2, and the quoted A1 must stay text rather than be read as a
  // reference. The result is text that is no number, so adding 1 to it in D5 gives #VALUE!.
  const Text formula = u"=SUM($AB$1,AG1:AG3)&\"A1\"";
  sheet.Range(u"C5").SetValue(formula);
  EXPECT_EQ(sheet.Range(u"C5").Formula(), formula);
  EXPECT_EQ(sheet.Range(u"C5").Value(), Variant{u"250010A1"});

  sheet.Range(u"D5").SetFormulaR1C1(u"=RC[-1]+1");
  EXPECT_EQ(sheet.Range(u"D5").Text(), u"#VALUE!");
}

TEST_F(StandInCells, NumberFormatsDecideWhatIsDisplayed) {
  const Date day = Date::FromYmd(2027, 4, 5);
  // The half in 1234567.5 is rounded up, a second section replaces the minus sign with its own
  // mark, and a date format leaves text alone.
  const std::tuple<Variant, TextView, Text> cases[] = {
      {day, u"aaa", u"月"},
      {day, u"m/d", u"4/5"},
      {day, u"yy\"年\"m\"月\"d\"日現在\"", u"27年4月5日現在"},
      {day, u"(ggge\"年\"m\"月\"d\"日 作成)\"", u"(令和9年4月5日 作成)"},
      {1234567.5, u"#,##0\"(時間)\"", u"1,234,568(時間)"},
      {-0.5, u"0.00", u"-0.50"},
      {-3, u"0;\"▲\"0", u"▲3"},
      {0.12, u"G/標準", u"0.12"},
      {u"未定", u"m/d", u"未定"}};
  const Range cell = sheet.Cells(1, 1);
  for (const auto& [value, format, shown] : cases) {
    cell.SetNumberFormatLocal(format);
    cell.SetValue(value);
    EXPECT_EQ(cell.Text(), shown);
  }
}

// Excel's days before 1900/3/1 are one later than automation's, with a 1900/1/0 and a 1900/2/29.
TEST_F(StandInCells, DaysBeforeMarch1900AreShownAsExcelCountsThem) {
  // The numbers are plain serials because 1900/1/0 and 1900/2/29 are no real dates. Weekdays run
  // on without a gap, from Saturday for 0 to Thursday for 61, where both ways of counting agree
  // again.
  const std::tuple<double, TextView, Text> cases[] = {
      {0, u"yyyy/m/d", u"1900/1/0"},
      {0.75, u"d", u"0"},
      {0, u"aaa", u"土"},
      {1, u"yyyy/m/d", u"1900/1/1"},
      {1, u"aaa", u"日"},
      {1, u"ggge\"年\"m\"月\"d\"日\"", u"明治33年1月1日"},
      {59, u"m/d", u"2/28"},
      {60, u"yyyy/m/d", u"1900/2/29"},
      {60, u"yy\"年\"m\"月\"d\"日現在\"", u"00年2月29日現在"},
      {60, u"aaa", u"水"},
      {61, u"yyyy/m/d", u"1900/3/1"},
      {61, u"aaa", u"木"}};
  const Range cell = sheet.Cells(1, 1);
  for (const auto& [serial, format, shown] : cases) {
    cell.SetNumberFormatLocal(format);
    cell.SetValue(serial);
    EXPECT_EQ(cell.Text(), shown) << serial << " " << ToUtf8(format);
  }
}

// Merging keeps the upper left value and drops the one in C2. The selection has to widen more than
// once: B2:C2 takes B2:B4 out to column C, which then touches C4:D5 and brings in column D and row
// 5.
TEST_F(StandInCells, MergedCellsKeepOneValueAndWidenASelection) {
  sheet.Range(u"B2:C2").SetValue(5);
  sheet.Range(u"B2:C2").SetMergeCells(true);
  sheet.Range(u"C4:D5").SetMergeCells(true);
  EXPECT_EQ(model.TextAt(2, 2), u"5");
  EXPECT_EQ(model.TextAt(2, 3), u"");

  sheet.Range(u"B2:B4").Select();
  EXPECT_EQ(app.Selection().AsRange().Address(), u"B2:D5");
}

// The right edge of C3 and the left edge of D3 are one line, so clearing it from either side
// clears it for both. The edge of a range is its outer one, which is why B3 has no line.
TEST_F(StandInCells, NeighboursShareAnEdge) {
  sheet.Range(u"B2:C3").Borders(xlEdgeRight).SetLineStyle(xlDot);
  EXPECT_EQ(sheet.Range(u"D3").Borders(xlEdgeLeft).LineStyle(), xlDot);
  EXPECT_EQ(sheet.Range(u"B3").Borders(xlEdgeRight).LineStyle(), xlNone);
  sheet.Range(u"D3").Borders(xlEdgeLeft).SetLineStyle(xlNone);
  EXPECT_EQ(model.BorderAt(3, 3, Edge::kRight).line_style, xlNone);
}

TEST_F(StandInCells, PastingAndFillingRepeatFormulasBordersAndMerges) {
  sheet.Range(u"B8:C8").SetMergeCells(true);
  sheet.Range(u"A8:C8").Borders(xlEdgeRight).SetWeight(xlMedium);
  sheet.Range(u"A8:C8").Copy();
  // The selection is one column wide but 32 rows high, so the copied row is repeated in each of
  // them at its full width of three columns. Row 41 must stay untouched.
  sheet.Range(u"A9:A40").Select();
  sheet.Paste();
  EXPECT_EQ(sheet.Range(u"C40").MergeArea().Address(), u"B40:C40");
  EXPECT_EQ(model.BorderAt(40, 3, Edge::kRight).weight, xlMedium);
  EXPECT_FALSE(model.MergeAt(41, 2));

  sheet.Range(u"D6").SetValue(1);
  sheet.Range(u"E6").SetFormulaR1C1(u"=RC[-1]+1");
  sheet.Range(u"E6").AutoFill(sheet.Range(u"E6:AH6"));
  // D6 is 1 and each cell to its right adds 1, so AH6, thirty columns on, shows 31.
  EXPECT_EQ(sheet.Range(u"AH6").Value(), Variant{31});
  EXPECT_EQ(sheet.Range(u"D6").End(xlToRight).Address(), u"AH6");
}

TEST_F(StandInCells, DeletingRowsMovesEverythingBelowUp) {
  sheet.Range(u"A2:A4").SetValue(u"gone");
  sheet.Range(u"A5").SetValue(u"kept");
  sheet.Range(u"A5").Interior().SetColorIndex(3);
  sheet.Range(u"A5:B5").SetMergeCells(true);
  // Rows are given as first and last, so three go and row 5 becomes row 2, taking its value, fill
  // and merge along.
  sheet.Rows(2, 4).Delete();
  EXPECT_EQ(model.TextAt(2, 1), u"kept");
  EXPECT_EQ(model.FormatAt(2, 1).interior.color, 0x0000FF);
  EXPECT_EQ(sheet.UsedRange().Address(), u"A2:B2");
}

TEST_F(StandInCells, WholeRowsAndColumnsTakeFormatsAndSizes) {
  sheet.Range(u"1:1048576").Interior().SetColorIndex(6);
  sheet.Range(u"C:D").Interior().SetColorIndex(xlNone);
  EXPECT_EQ(sheet.Cells(1000000, 16000).Interior().ColorIndex(), 6);
  EXPECT_EQ(sheet.Cells(1000000, 3).Interior().Pattern(), xlNone);
  // B is filled and C is not, so the two have no common colour to report.
  EXPECT_FALSE(sheet.Range(u"B1:C1").Interior().CommonColorIndex());

  sheet.Range(u"B:C").SetColumnWidth(3);
  sheet.Rows(2, 3).SetRowHeight(24);
  // Column A keeps the standard 54 points, and B and C take 21.75 each. Of the four rows above,
  // two have the standard 13.5 points and two have 24.
  EXPECT_EQ(sheet.Cells(5, 4).Left(), 54 + 2 * 21.75);
  EXPECT_EQ(sheet.Cells(5, 4).Top(), 2 * 13.5 + 2 * 24);
  // Row 2 ends at 13.5 + 24 = 37.5 points, so 38 falls just inside row 3.
  EXPECT_EQ(model.rows.IndexAt(38), 3);
}

TEST_F(StandInCells, CharactersHaveTheirOwnColoursUntilTheTextIsReplaced) {
  const Range cell = sheet.Cells(1, 1);
  cell.SetValue(u"abcdef");
  // Start 4 and length 3 colour "def". The colour is one step off pure red, so its index comes
  // from the nearest palette entry, 3.
  cell.Characters(4, 3).Font().SetColor(0x0000FE);
  EXPECT_EQ(cell.Characters(3, 1).Font().ColorIndex(), xlAutomatic);
  EXPECT_EQ(cell.Characters(4, 1).Font().ColorIndex(), 3);
  // With two colours in one cell there is no single index. Writing the same text again counts as a
  // replacement and drops the characters' own colours.
  EXPECT_FALSE(cell.Font().ColorIndex());
  cell.SetValue(u"abcdef");
  EXPECT_EQ(cell.Font().ColorIndex(), xlAutomatic);
}

}  // namespace
}  // namespace tarvelo::excel
