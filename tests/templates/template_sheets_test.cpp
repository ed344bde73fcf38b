// The month and week schedule sheets.
#include "runtime/convert.h"
#include "support/new_sheet_fixture.h"
#include "templates/month_sheet.h"
#include "templates/template_files.h"
#include "templates/week_sheet.h"

namespace tarvelo::test {
namespace {

using namespace excel;
using standin::Edge;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds the month and week sheets in a simulated Excel from fixed field lists, then checks the
// shown text, merged areas, borders, fills, holiday boxes, chart range and page setup. BuildMonth
// and BuildWeek queue the answer to the input box and then run the builder on the fixture's field
// vectors, so a test changes those vectors, or the printer setting, before it builds. The last two
// tests run the same builders again and again with a failing call.
constexpr standin::Border kDottedBorder{xlDot, xlThin};
constexpr standin::Border kDashedBorder{xlDash, xlThin};
// Margins are in points: 72 to the inch and 2.54 cm to the inch make about 28.35 points per
// centimetre.
constexpr double kCentimetre = 72 / 2.54;

// The order must match the month_field positions, since the builder takes a plain vector. The last
// date, 2027/2/1, sets the month that is drawn.
std::vector<Text> MonthFields() {
  return {u"山田建設", u"本館新築", u"2026/10/1", u"2028/3/31", u"本館事務所",
          u"所長",     u"工事長",   u"係員",      u"2027/1/31", u"2027/1/1",
          u"250000",   u"2",        u"30",        u"7",         u"2027/2/1"};
}

// The week has its own order, with the start date eighth; 2027/4/26 is a Monday, and the fourteen
// days from it take in four holidays.
std::vector<Text> WeekFields() {
  return {u"山田建設", u"本館新築", u"本館事務所", u"所長",      u"工事長",
          u"係員",     u" 0 ",      u"2027/4/26",  u"2026/10/1", u"2028/3/31"};
}

class TemplateSheets : public NewSheetFixture {
 protected:
  using ExpectedLine = std::tuple<TextView, Edge, standin::Border>;

  // The answer is queued first because the builder asks for it while it runs.
  void BuildMonth() {
    display.AnswerInput(u"月間");
    Hinagata_Month_Creat(session, month, u"1.整理　");
  }

  void BuildWeek() {
    display.AnswerInput(u"週間");
    Hinagata_Week_Creat(session, week, u"整理\n整頓", u"-清掃");
  }

  // An edge passes only if Lines gives back one single line for it, so a range whose cells differ
  // along that edge fails. The address goes into the failure text, as all checks share one source
  // line.
  void ExpectLines(std::initializer_list<ExpectedLine> lines) {
    for (const auto& [address, edge, line] : lines) {
      EXPECT_THAT(Lines(address, edge), ElementsAre(line)) << ToUtf8(address);
    }
  }

  // Looks up the merge around the first cell and compares its whole address, so a merge that is
  // too large fails as well as one that is too small.
  void ExpectMerged(std::initializer_list<TextView> areas) {
    for (const TextView area : areas) EXPECT_EQ(MergeAround(Split(area, u":")[0]), area);
  }

  // Copies that a test may alter before it builds; each test gets a new fixture, so no change
  // reaches another test.
  std::vector<Text> month = MonthFields();
  std::vector<Text> week = WeekFields();
};

// The rates follow from the fields: 2 accidents x 1,000,000 / 250,000 hours is a frequency of 8,
// and 30 lost days x 1,000 / 250,000 hours is a severity of 0.12.
TEST_F(TemplateSheets, MonthShowsItsFieldsAndComputesTheStatistics) {
  BuildMonth();
  EXPECT_THAT(AllShown(u"A1:AN1"),
              ElementsAre(u"Ｎｏ．", u"山田建設", u"本館新築", u"月間工程表(2月)", u"災害統計",
                          u"労働延時間数", u"250,000(時間)", u"度数率", u"8", u"本館事務所"));
  EXPECT_THAT(AllShown(u"A2:AN2"), ElementsAre(u"7", u"無災害記録", u"27年1月1日以降", u"強度率",
                                               u"0.12", u"所長", u"工事長", u"係員"));
  EXPECT_THAT(AllShown(u"A3:AN5"),
              ElementsAre(u"工期", u"2026年10月1日", u"～", u"2028年3月31日", u"27年1月31日現在",
                          u"240(時間)", u"災害件数", u"2", u"30(日)", u"損失日数", u"30",
                          u"安全衛生目標", u"1.整理　"));
  // The grid always has 31 day columns, D to AH. February 2027 has 28 days, so the last three
  // columns run on into March.
  EXPECT_THAT(AllShown(u"AE6:AH7"),
              ElementsAre(u"28", u"1", u"2", u"3", u"日", u"月", u"火", u"水"));
  EXPECT_THAT(display.messages, IsEmpty());
}

// Column D is day 1, so J is the 7th and AE the 28th. The filled days are the four Sundays, the
// second and fourth Saturdays and the two holidays; the Saturdays on the 6th and 20th stay plain.
TEST_F(TemplateSheets, MonthHasItsGridHolidaysAndChartRange) {
  BuildMonth();
  ExpectMerged({u"A2:A4", u"P1:T2", u"AM2:AM5", u"B8:C8", u"B40:C40", u"A45:B46"});
  ExpectLines({{u"A1:AN46", Edge::kRight, kThinBorder},
               {u"A6", Edge::kDiagonalDown, kThinBorder},
               {u"D6:AH7", Edge::kInsideHorizontal, {xlContinuous, xlHairline}},
               {u"A8:A40", Edge::kRight, kThinBorder},
               {u"A8:AH40", Edge::kInsideHorizontal, kDottedBorder},
               {u"D8:AH46", Edge::kInsideVertical, kDottedBorder},
               {u"D41:AH43", Edge::kInsideHorizontal, kNoBorder},
               {u"AI8:AN40", Edge::kInsideHorizontal, kThinBorder},
               {u"AI8:AN40", Edge::kInsideVertical, kNoBorder}});
  EXPECT_EQ(FormatOf(u"U1").horizontal_alignment, xlDistributed);
  EXPECT_EQ(FormatOf(u"U1").vertical_alignment, xlBottom);
  // The 7th, 11th, 13th, 14th, 21st, 23rd, 27th and 28th.
  EXPECT_THAT(Filled(u"A46:AN47"),
              ElementsAre(u"J46", u"N46", u"P46", u"Q46", u"X46", u"Z46", u"AD46", u"AE46"));
  EXPECT_THAT(TextBoxTexts(), ElementsAre(u"建国記念の日", u"天皇誕生日"));
  EXPECT_EQ(ChartRange(), u"D8:AH40");
  EXPECT_EQ(session.XlApp.ActiveCell().Address(), u"D8");
  // No printer has been set up in this test, and then no page property is written.
  EXPECT_THAT(host.ActiveSheet().page_setup, IsEmpty());
}

// Text that starts with =, + or @ would be taken as a formula if it were simply entered, so it
// must come back character for character. The serial number is different: -3 has to arrive as a
// number.
TEST_F(TemplateSheets, FieldsNeverBecomeFormulas) {
  month[month_field::kCompany] = u"=1+1";
  month[month_field::kProject] = u"+α棟";
  month[month_field::kDepartment] = u"@現場";
  month[month_field::kSerialNumber] = u"-3";
  // Both rates divide by the labour hours, so zero hours must show a dash in place of each rate
  // and raise no error.
  month[month_field::kLabourHours] = u"0";
  BuildMonth();
  EXPECT_EQ(Cells(u"B1").Value(), Variant{u"=1+1"});
  EXPECT_EQ(Cells(u"D1").Value(), Variant{u"+α棟"});
  EXPECT_EQ(Cells(u"AI1").Value(), Variant{u"@現場"});
  EXPECT_EQ(Cells(u"A2").Value(), Variant{-3});
  EXPECT_THAT(AllShown(u"AG1:AG2"), ElementsAre(u"-", u"-"));
  EXPECT_THAT(display.messages, IsEmpty());
}

// Each builder reports the bad date once and does not give up its sheet: the month still gets its
// lower labels, the week stays empty from row 6 down, and both still have their chart range.
TEST_F(TemplateSheets, AStartThatIsNoDateIsReportedAndTheSheetStillNamed) {
  display.expect_handler_errors = true;
  month[month_field::kStartDate] = week[week_field::kStartDate] = u"未定";
  BuildMonth();
  EXPECT_EQ(Shown(u"C46"), u"協力業者");
  EXPECT_EQ(ChartRange(), u"D8:AH40");
  BuildWeek();
  EXPECT_THAT(AllShown(u"A6:AJ31"), IsEmpty());
  EXPECT_THAT(Filled(u"A6:AJ6"), IsEmpty());
  EXPECT_EQ(ChartRange(), u"C8:AD26");
  EXPECT_EQ(display.messages.size(), 2U);
}

TEST_F(TemplateSheets, WeekShowsItsFieldsAndFourteenDays) {
  BuildWeek();
  EXPECT_THAT(AllShown(u"A1:AJ5"),
              ElementsAre(u"Ｎｏ．", u"週間工程表", u"本館新築", u"山田建設", u"所長", u"工事長",
                          u"係員", u"0", u"本館事務所", u"工期", u"2026年10月1日", u"～",
                          u"2028年3月31日", u"(令和8年12月15日 作成)", u"週間安全衛生目標",
                          u"整理\n整頓", u"-清掃", u"注　意　事　項　等"));
  // Month and day are shown together only on the first day and where the month changes, at 5/1;
  // the other days show the day alone.
  EXPECT_THAT(AllShown(u"C6:AD6"), ElementsAre(u"4/26", u"27", u"28", u"29", u"30", u"5/1", u"2",
                                               u"3", u"4", u"5", u"6", u"7", u"8", u"9"));
  // Each day takes two columns from C on, so AC holds the fourteenth day, Sunday 9 May.
  EXPECT_EQ(Shown(u"AC7"), u"日");
  EXPECT_THAT(AllShown(u"A27:AJ31"), ElementsAre(u"安全衛生行事他予定", u"備　　考", u"安全\n当番",
                                                 u"職　　員", u"協力業者"));
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(TemplateSheets, WeekHasItsGridHolidaysAndChartRange) {
  BuildWeek();
  ExpectMerged({u"AC6:AD6", u"C27:D29", u"Q27:R29", u"AC27:AD29", u"Q30:AD30", u"Q31:AD31"});
  // A medium line after P parts the two weeks, a thin one such as that after R parts two days, and
  // a dashed one such as that after Q halves a day.
  ExpectLines({{u"A1:AJ31", Edge::kLeft, kMediumBorder},
               {u"A1:AJ31", Edge::kTop, kMediumBorder},
               {u"A1:AJ31", Edge::kBottom, kMediumBorder},
               {u"A1:AJ31", Edge::kRight, kMediumBorder},
               {u"P4:P31", Edge::kRight, kMediumBorder},
               {u"AD1:AD31", Edge::kRight, kMediumBorder},
               {u"R6:R29", Edge::kRight, kThinBorder},
               {u"Q8:Q26", Edge::kRight, kDashedBorder},
               {u"AC8:AC26", Edge::kRight, kDashedBorder},
               {u"A8:AJ26", Edge::kInsideHorizontal, kDottedBorder},
               {u"B30:AD30", Edge::kBottom, kDottedBorder},
               {u"F3:U3", Edge::kInsideVertical, kNoBorder}});
  EXPECT_THAT(Filled(u"C29:N31"), ElementsAre(u"I29", u"J29"));
  EXPECT_THAT(TextBoxTexts(), ElementsAre(u"昭和の日", u"憲法記念日", u"みどりの日", u"子供の日"));
  EXPECT_EQ(ChartRange(), u"C8:AD26");
  EXPECT_EQ(session.XlApp.ActiveCell().Address(), u"A2");
}

TEST_F(TemplateSheets, WithAPrinterEachFillsOneLandscapePage) {
  system.has_printer = true;
  BuildMonth();
  auto page = host.ActiveSheet().page_setup;
  EXPECT_EQ(page["PrintArea"], Variant{u"$A$1:$AN$46"});
  EXPECT_NEAR(ToDouble(page["LeftMargin"]), kCentimetre, 0.001);
  // The month builder leaves the paper size alone, while the week builder below sets A4.
  EXPECT_FALSE(page.contains("PaperSize"));

  BuildWeek();
  // The week sheet is now the active one, so its settings have to be fetched anew.
  page = host.ActiveSheet().page_setup;
  EXPECT_EQ(page["PrintArea"], Variant{u"$A$1:$AJ$31"});
  EXPECT_NEAR(ToDouble(page["LeftMargin"]), 2 * kCentimetre, 0.001);
  EXPECT_NEAR(ToDouble(page["RightMargin"]), kCentimetre, 0.001);
  EXPECT_EQ(page["PaperSize"], Variant{xlPaperA4});
  EXPECT_EQ(page["Orientation"], Variant{xlLandscape});
  // Excel heeds the fit-to-pages settings only while Zoom is False.
  EXPECT_EQ(page["Zoom"], Variant{false});
  EXPECT_EQ(page["FitToPagesTall"], Variant{1});
}

// The road that they share with the chart builder is tried there call by call.
TEST(TemplateFailures, NoSingleFailureOfTheMonthBuilderCostsEarlierWork) {
  // The helper hands its own rig to the lambda, so the builder gets its fields straight from
  // MonthFields and not from the fixture.
  ExpectBuilderSurvivesFailures(Failing::kFirstOfEachKind, [](Rig& rig) {
    Hinagata_Month_Creat(rig.session, MonthFields(), u"");
  });
}

TEST(TemplateFailures, NoSingleFailureOfTheWeekBuilderCostsEarlierWork) {
  ExpectBuilderSurvivesFailures(Failing::kFirstOfEachKind, [](Rig& rig) {
    Hinagata_Week_Creat(rig.session, WeekFields(), u"", u"");
  });
}

}  // namespace
}  // namespace tarvelo::test
