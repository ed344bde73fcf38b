// Building a chart sheet from the stored settings.
#include "sheets/chart_builder.h"

#include "runtime/convert.h"
#include "sheets/ruled_lines.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::test {
namespace {

using namespace excel;
using standin::Edge;
using standin::ShapeType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;

constexpr standin::Border kFaintBorder{xlDot, xlHairline};

// Five rows from B4 on.
void AskForChart(Session& session, Date start, int32_t units, int32_t division) {
  // A unit is one day by default, and a run of division days once CREATSHEETMODULE is 1. The start
  // cell is not stored here, so it keeps its default.
  BaseSet_StartDate(session, start);
  BaseSet_CreatSheetColumnCount(session, units);
  BaseSet_Division(session, division);
  BaseSet_CreatRowCount(session, 5);
}

class ChartBuilder : public NewSheetFixture {
 protected:
  using NewSheetFixture::NewSheetFixture;

  void Build(Date start, int32_t units, int32_t division) {
    AskForChart(session, start, units, division);
    // The sheet name is asked for during the build, so its answer is queued first. The running
    // number keeps the names apart, as a workbook cannot hold two sheets of the same name.
    display.AnswerInput(u"工程表" + ToText(++built_));
    NetworkSheet_Creat(session);
  }

  auto Titled(TextView title) { return Field(&forms::MessageRequest::title, title); }

 private:
  int32_t built_ = 0;
};

TEST_F(ChartBuilder, DayUnitsGetMergedDatesMonthBandsAndRuledLines) {
  Build(Date::FromYmd(2027, 3, 31), 3, 2);

  EXPECT_THAT(AllShown(u"A1:H9"),
              ElementsAre(u"2027年 3月", u"2027年 4月", u"31", u"1", u"2", u"水", u"木", u"金"));
  EXPECT_TRUE(Cells(u"B1").Value().IsText());
  // The weekday row holds real dates that are shown as weekday names: 2 April 2027 is a Friday.
  EXPECT_EQ(Cells(u"F3").Value(), Variant{Date::FromYmd(2027, 4, 2)});
  EXPECT_EQ(MergeAround(u"B1"), u"B1:C1");
  EXPECT_EQ(MergeAround(u"D1"), u"D1:G1");
  EXPECT_EQ(MergeAround(u"D2"), u"D2:E2");
  EXPECT_EQ(MergeAround(u"F3"), u"F3:G3");
  EXPECT_EQ(Cells(u"B2:B8").Height(), 7 * 15);

  // A line shows what ends there. March ends after column C, medium from row 1 down; 1 April ends
  // after E, thin from row 2 down. Column B ends inside a day and gets a faint line from row 4 on,
  // as the day's cells above are merged.
  const std::tuple<TextView, Edge, standin::Border> lines[] = {
      {u"A1:G8", Edge::kLeft, kMediumBorder},
      {u"A1:G8", Edge::kTop, kMediumBorder},
      {u"A1:G8", Edge::kBottom, kMediumBorder},
      {u"A1:G8", Edge::kRight, kMediumBorder},
      {u"A1:A8", Edge::kRight, kThinBorder},
      {u"A3:G3", Edge::kBottom, kThinBorder},
      {u"A1:A3", Edge::kInsideHorizontal, kNoBorder},
      {u"B2:G2", Edge::kTop, kThinBorder},
      {u"B2:G2", Edge::kBottom, kFaintBorder},
      {u"A4:G8", Edge::kInsideHorizontal, kFaintBorder},
      {u"B4:B8", Edge::kRight, kFaintBorder},
      {u"C1:C8", Edge::kRight, kMediumBorder},
      {u"E2:E8", Edge::kRight, kThinBorder}};
  for (const auto& [address, edge, line] : lines) {
    EXPECT_THAT(Lines(address, edge), ElementsAre(line)) << ToUtf8(address);
  }

  EXPECT_EQ(host.ActiveSheet().name, u"工程表1");
  EXPECT_EQ(ChartRange(), u"B4:G8");
  EXPECT_EQ(session.XlApp.ActiveCell().Address(), u"B4");
  EXPECT_FALSE(host.ActiveSheet().display_gridlines);
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(ChartBuilder, UndividedDaysHaveNoDayLinesEvenInAChartOfOneCell) {
  Build(Date::FromYmd(2027, 4, 1), 2, 1);
  EXPECT_EQ(MergeAround(u"B2"), u"B2");
  // With one column a day, the border between two days is the faint one that otherwise runs inside
  // a day.
  EXPECT_THAT(Lines(u"B4:B8", Edge::kRight), ElementsAre(kFaintBorder));

  host.Model().CloseWorkbook(host.Model().active_workbook);
  Build(Date::FromYmd(2027, 4, 1), 1, 1);
  EXPECT_EQ(ChartRange(), u"B4:B8");
  EXPECT_THAT(display.messages, IsEmpty());
}

TEST_F(ChartBuilder, MonthUnitsDropOrKeepTheLeftOverDays) {
  BaseSet_CREATSHEETMODULE(session, 1);
  Build(Date::FromYmd(2026, 11, 28), 6, 10);
  // 28 to 30 November is shorter than ten days and still gets a column. December gets three and
  // drops the 31st, so the six units end with the second one of January.
  EXPECT_THAT(AllShown(u"A1:H2"), ElementsAre(u"2026年", u"2027年", u"11月", u"12月", u"1月"));
  EXPECT_THAT(AllShown(u"A3:H3"), ElementsAre(u"1", u"1", u"2", u"3", u"1", u"2"));
  EXPECT_EQ(MergeAround(u"B1"), u"B1:E1");
  EXPECT_EQ(MergeAround(u"F2"), u"F2:G2");
  EXPECT_THAT(Lines(u"B2:B8", Edge::kRight), ElementsAre(kThinBorder));
  EXPECT_THAT(Lines(u"E1:E8", Edge::kRight), ElementsAre(kMediumBorder));
  EXPECT_THAT(Filled(u"A1:G8"), IsEmpty());

  BaseSet_Kirisute(session, 0);
  // With the left-over days kept, 30 November and 31 December get columns of their own: two, four
  // and one make seven.
  Build(Date::FromYmd(2026, 11, 20), 7, 10);
  EXPECT_THAT(AllShown(u"A3:I3"), ElementsAre(u"1", u"2", u"1", u"2", u"3", u"4", u"1"));
}

TEST_F(ChartBuilder, StoredLinesAndPatternsOutsideTheirTablesReadAsDefaults) {
  Keisen_Save(session, {5, 3, -1, 4, 7, 1, 4, 0, 0, 1, 0, 2});
  BaseSet_HSunP(session, 19);
  Build(Date::FromYmd(2027, 4, 4), 2, 2);
  // Stored numbers that are in the tables still count: the outline turns double and thick, while
  // the line between the days stays at the default thin one.
  EXPECT_THAT(Lines(u"A1:E8", Edge::kTop), ElementsAre(standin::Border{xlDouble, xlThick}));
  EXPECT_THAT(Lines(u"C4:C8", Edge::kRight), ElementsAre(kThinBorder));
  EXPECT_THAT(Lines(u"B4:B8", Edge::kRight), ElementsAre(standin::Border{xlDot, xlThin}));
  EXPECT_EQ(FormatOf(u"B4").interior.pattern, xlPatternLightDown);
}

TEST_F(ChartBuilder, HolidaysAreFilledAndNamedEvenWithoutTheFlagPictures) {
  BaseSet_HNatCI(session, 0x00CCFF);
  Build(Date::FromYmd(2015, 5, 2), 6, 2);
  // 2 May 2015 is a first Saturday and stays plain, so the fill starts with Sunday the 3rd in D
  // and ends with Wednesday the 6th in K.
  EXPECT_THAT(Filled(u"A8:N8"),
              ElementsAre(u"D8", u"E8", u"F8", u"G8", u"H8", u"I8", u"J8", u"K8"));
  EXPECT_THAT(Filled(u"K1:K9"), ElementsAre(u"K2", u"K3", u"K4", u"K5", u"K6", u"K7", u"K8"));
  // 3 May is both a Sunday and a public holiday: it takes the Sunday pattern, yet its holiday name
  // still gets a box. The 6th is the substitute day off and takes the colour of the public
  // holidays.
  EXPECT_EQ(FormatOf(u"D4").interior, (standin::Interior{xlPatternLightDown, rgbWhite, 16744448}));
  EXPECT_EQ(FormatOf(u"J4").interior, (standin::Interior{xlPatternGray16, 0x00CCFF, 65535}));
  EXPECT_THAT(TextBoxTexts(), ElementsAre(u"憲法記念日", u"みどりの日", u"子供の日", u"振替休日"));
  EXPECT_THAT(ShapesOfType(ShapeType::kPicture), IsEmpty());
}

TEST_F(ChartBuilder, NameBoxesGrowWithTheDay) {
  for (const auto& [division, width, font_size] :
       {std::tuple{1, 13.5F, 9}, {2, 16.5F, 11}, {3, 21.0F, 14}}) {
    Build(Date::FromYmd(2027, 7, 7), 1, division);
    const standin::Box day = host.ActiveSheet().BoxOf({2, 2, 8, 1 + division});
    const standin::Shape& box = *ShapesOfType(ShapeType::kTextBox).at(0);
    // Centred across the day, a quarter of the way down and a third as high. Seven rows of 15 make
    // 105, so the box starts 26.25 below the day's top and is 35 high.
    EXPECT_EQ(box.frame, (standin::Box{day.left + (day.width - width) / 2, day.top + day.height / 4,
                                       width, day.height / 3}));
    EXPECT_EQ(box.text_frame.font.size, font_size);
    EXPECT_EQ(box.text_frame.orientation, xlVertical);
    EXPECT_FALSE(box.fill.visible);
  }
}

struct FlagCase {
  int version;
  int32_t fit_to_cell;
  TextView file;
  // As shares of the weekday cell's width and height.
  float width;
  // Without fitting, one factor applies to both sides: a picture 4 cells wide and 1 high comes out
  // at 0.8 by 0.2 with a factor of 0.2, and at 1.6 by 0.4 with 0.4. Fitting stretches it to 0.8 of
  // the cell both ways.
  float height;
};

class ChartFlags : public ChartBuilder, public testing::WithParamInterface<FlagCase> {
 protected:
  ChartFlags() : ChartBuilder(GetParam().version) {}
};

// The picture is four times as wide as the cell, and just as high.
TEST_P(ChartFlags, AreScaledAndCentredOnTheWeekdayCell) {
  const auto weekday_cell = [this] { return host.ActiveSheet().BoxOf({3, 2, 3, 3}); };
  // The size is worked out when the picture is measured, because the cell belongs to a sheet that
  // exists only once the build is running.
  host.Model().hooks.measure_picture = [&](TextView) {
    return standin::Size{4 * weekday_cell().width, weekday_cell().height};
  };
  InstallFlagPictures(*this);
  BaseSet_FTC(session, GetParam().fit_to_cell);
  Build(Date::FromYmd(2027, 2, 11), 1, 2);

  const standin::Box cell = weekday_cell();
  const standin::Shape& flag = *ShapesOfType(ShapeType::kPicture).at(0);
  EXPECT_THAT(ToUtf8(flag.picture_path), EndsWith(ToUtf8(GetParam().file)));
  EXPECT_NEAR(flag.frame.width, GetParam().width * cell.width, 0.01);
  EXPECT_NEAR(flag.frame.height, GetParam().height * cell.height, 0.01);
  EXPECT_NEAR(flag.frame.left + flag.frame.width / 2, cell.left + cell.width / 2, 0.01);
  EXPECT_NEAR(flag.frame.top + flag.frame.height / 2, cell.top + cell.height / 2, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Versions, ChartFlags,
                         testing::Values(FlagCase{8, 0, u"\\祭日.jpg", 0.8F, 0.2F},
                                         FlagCase{11, 1, u"\\祭日.gif", 0.8F, 0.8F},
                                         FlagCase{16, 0, u"\\祭日.gif", 1.6F, 0.4F}));

TEST_F(ChartBuilder, FlagsAreStoredInTheWorkbookAndNotLinked) {
  InstallFlagPictures(*this);
  host.Calls().StartTrace();
  Build(Date::FromYmd(2027, 2, 11), 1, 2);
  // Shapes.AddPicture can save a picture with the document, so its name in the trace stands for a
  // stored flag.
  EXPECT_THAT(host.Calls().Trace(), testing::Contains("Shapes.AddPicture"));
}

TEST_F(ChartBuilder, ThreeClickInputIsLeftOff) {
  int refreshes = 0;
  services.toolbar.ToolBar_RefreshAll = [&](bool) { ++refreshes; };
  Build(Date::FromYmd(2027, 4, 1), 1, 1);
  Build(Date::FromYmd(2027, 4, 1), 1, 1);
  EXPECT_EQ(BaseGet_ULine(session), 0);
  // The first build finds the input switched on, turns it off and refreshes the toolbars; the
  // second finds it off and leaves them alone.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ChartBuilder, SettingsThatMakeNoChartAreRefusedBeforeAnythingChanges) {
  // 8192 days at the default two columns each need 16384 columns, which from column 2 on is one
  // more than the sheet has.
  const std::pair<SettingKey, TextView> cases[] = {
      {keys::Division, u"0"},       {keys::CreatRowCount, u"0"},
      {keys::StartRow, u"3"},       {keys::CreatSheetColumnCount, u"-1"},
      {keys::StartColumn, u"1"},    {keys::CreatSheetColumnCount, u"8192"},
      {keys::StartRow, u"1048478"}, {keys::Division, u"2147483647"},
      {keys::StartDate, u"来月"}};
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(ToUtf8(key.name + value));
    // Takes away the bad value of the round before, so that a refusal can only come from this
    // round's own.
    DeleteSettingsSection(session, kBaseSection);
    SaveSetting(session, key, value);
    display.messages.clear();
    NetworkSheet_Creat(session);
    EXPECT_THAT(display.messages, ElementsAre(Titled(u"入力エラー")));
    EXPECT_EQ(host.ActiveWorkbook().sheets.size(), 1U);
    EXPECT_EQ(BaseGet_ULine(session), 1);
  }
}

TEST_F(ChartBuilder, TheFirstFailureIsShownOnceAndTheRestIsBuilt) {
  display.expect_handler_errors = true;
  // Two things fail here: Excel allows row heights of at most 409 points, and the holiday file
  // cannot be read. One message has to stand for both.
  BaseSet_CreatRowHeight(session, 5000);
  PutDataFile(u"祭日設定.ini", u"");
  system.files.SetUnreadable(DataPath(u"祭日設定.ini"));
  bool told_with_alerts_on = false;
  host.Calls().observer = [&](const std::string&) {
    // Looks only at host calls between the message and the question for the sheet name, where
    // alerts have to be on.
    if (!display.messages.empty() && display.input_boxes.empty()) {
      told_with_alerts_on = host.Model().display_alerts;
    }
  };
  Build(Date::FromYmd(2027, 4, 1), 2, 1);
  // The observer refers to a local variable of this test, so it must not outlive it and be called
  // by later host calls.
  host.Calls().observer = nullptr;

  EXPECT_THAT(display.messages, ElementsAre(Titled(u"エラー")));
  EXPECT_TRUE(told_with_alerts_on);
  EXPECT_THAT(Lines(u"A1:C8", Edge::kBottom), ElementsAre(kMediumBorder));
  EXPECT_EQ(ChartRange(), u"B4:C8");
}

TEST_F(ChartBuilder, HostCallsGrowInStepWithTheDays) {
  InstallFlagPictures(*this);
  const auto calls_for = [this](int32_t days) {
    const int64_t before = host.Calls().Count();
    Build(Date::FromYmd(2027, 1, 1), days, 2);
    return static_cast<double>(host.Calls().Count() - before);
  };
  const double one_year = calls_for(365);
  // Twice the days may cost about twice the calls; work that went over all earlier days again for
  // each new one would come near four times.
  EXPECT_LE(calls_for(730), 2.1 * one_year);
}

TEST(ChartBuilderFailures, NoSingleFailureCostsEarlierWork) {
  ExpectBuilderSurvivesFailures(Failing::kEveryCall, [](Rig& rig) {
    // 11 February is a public holiday, so the build also goes through the steps for a day off.
    AskForChart(rig.session, Date::FromYmd(2027, 2, 11), 1, 2);
    NetworkSheet_Creat(rig.session);
  });
}

}  // namespace
}  // namespace tarvelo::test
