// The week safety schedule, which covers two weeks: its layout and its builder.
#include "templates/week_sheet.h"

#include "core/session.h"
#include "runtime/convert.h"
#include "sheets/holiday_engine.h"
#include "sheets/new_sheet.h"
#include "templates/layout.h"
#include "templates/template_files.h"

namespace tarvelo {
namespace {

using namespace excel;
using namespace layout;
using namespace week_field;

// Describes the two-week safety sheet as blocks of address, content and format, and applies them
// in order to a new sheet. The chart has 14 days of two columns each, C to AD, and its geometry is
// shared by the block functions, the holiday colouring and the chart range. Each block function
// returns one part of the sheet, and Week_Blocks_Build applies the parts from top to bottom.
// Within a part the order matters, since some blocks copy or override earlier ones.
constexpr int kDaysPerWeek = 7;
constexpr int kDays = 2 * kDaysPerWeek;

// Holidays are coloured down through the event rows; lines are drawn in the work rows only.
constexpr ChartGeometry kChart{.ChartStartRow = 8,
                               .ChartStartCol = 3,
                               .ChartRowCount = 22,
                               .ChartColCount = 2 * kDays,
                               .ChartDivision = 2};
// Row 8, column 3 to row 26, column 30, that is C8:AD26. It stops three rows short of kChart,
// whose 22 rows run from 8 to 29.
constexpr Area kWorkRows{8, 3, 26, 30};
constexpr Page Week_PageSetup{
    .print_area = u"$A$1:$AJ$31", .left_margin_centimetres = 2, .paper_size = xlPaperA4};

constexpr BorderLine kMedium{xlContinuous, xlMedium};
constexpr BorderLine kDashed{xlDash, xlThin};
// Leaves an edge out of a format, so that a neighbouring block decides it. This differs from
// kNoLine, which is a value of its own.
constexpr std::nullopt_t kAsItIs = std::nullopt;

constexpr CellFormat kMediumBox = Outline(kMedium);
constexpr CellFormat kDottedRows{.inside_horizontal = kDotted};
constexpr CellFormat kGeneral{.horizontal = xlGeneral, .vertical = xlCenter};
constexpr CellFormat kUnmerged{.merge = false};

using Edge = std::optional<BorderLine>;

CellFormat Edges(Edge left, Edge top, Edge bottom, Edge right) {
  return {.left = left, .top = top, .bottom = bottom, .right = right};
}

CellFormat Gothic(float size, TextView name = u"ＭＳ Ｐゴシック") {
  return {.font_name = name, .font_style = u"標準", .font_size = size};
}

CellFormat Centered(float font_size) { return Merge_Center | Gothic(font_size); }

// Days count from 0.
int32_t ColumnOf(int day) { return kChart.ChartStartCol + day * kChart.ChartDivision; }
Text DayCell(int32_t row, int day) {
  return AreaAddress({row, ColumnOf(day), row, ColumnOf(day) + 1});
}

// The line to the left of a day is heavier where a week begins.
BorderLine LineBefore(int day) { return day % kDaysPerWeek == 0 ? kMedium : kThin; }

Blocks Week_Column_Width() {
  return {{u"A1", {}, Width(5.63)}, {u"B1", {}, Width(25)}, {u"C1:AD1", {}, Width(3)},
          {u"AE1", {}, Width(4)},   {u"AF1", {}, Width(9)}, {u"AG1", {}, Width(4)},
          {u"AH1", {}, Width(9)},   {u"AI1", {}, Width(4)}, {u"AJ1", {}, Width(9)}};
}

Blocks Week_Row_Height() { return {{u"A1:A32", {}, Height(24)}}; }

// The fields are indexed by week_field, so the span must hold all kCount of them. Where formats
// are joined, the later one wins: the title takes size 22 from Gothic(22), not the 14 in fitted.
// A1 and A2:A3 set no line between them, so the label and the number read as one box.
Blocks Week_Header_Rows(std::span<const Text> fields, Date today) {
  const CellFormat fitted = Centered(14) | Shrink_Fit;
  const CellFormat spread = Centered(14) | Align_Distributed;
  const CellFormat date = Centered(14) | kLongDate;
  return {
      {u"A1", u"Ｎｏ．",
       kCenter | Gothic(14) | Shrink_Fit | Edges(kMedium, kMedium, kAsItIs, kThin)},
      {u"A2:A3", Typed(fields[kSerialNumber]), fitted | Edges(kMedium, kAsItIs, kMedium, kThin)},
      {u"B1:B3", u"週間工程表", fitted | Gothic(22) | Edges(kThin, kMedium, kMedium, kMedium)},
      {u"C1:U2", Typed(fields[kProject]), spread | Edges(kMedium, kMedium, kThin, kThin)},
      {u"C3:E3", u"工期", spread | Edges(kMedium, kThin, kMedium, kThin)},
      {u"F3:L3", Typed(fields[kPeriodStart]), date | Edges(kThin, kThin, kMedium, kAsItIs)},
      {u"M3:N3", u"～", Centered(14) | Edges(kNoLine, kThin, kMedium, kAsItIs)},
      {u"O3:U3", Typed(fields[kPeriodEnd]), date | Edges(kAsItIs, kThin, kMedium, kThin)},
      {u"V1:AD1", Typed(fields[kCompany]), fitted | Edges(kThin, kMedium, kAsItIs, kMedium)},
      {u"V2:AD2", Typed(fields[kDepartment]), fitted | Edges(kThin, kAsItIs, kAsItIs, kMedium)},
      {u"V3:AD3", today,
       fitted | Shown(u"(ggge\"年\"m\"月\"d\"日 作成)\"") |
           Edges(kThin, kAsItIs, kMedium, kMedium)},
  };
}

// The goals arrive as one text for each week, with a line for each goal. C4:P5 and Q4:AD5 are 14
// columns wide each, exactly the seven days below them. The outer stamps override one side of
// stamp_edges with a medium line, which frames the group.
Blocks Week_Stamps_And_Goals(std::span<const Text> fields, TextView first_goals,
                             TextView second_goals) {
  const CellFormat stamp_edges = Edges(kThin, kMedium, kMedium, kThin);
  const CellFormat stamp_title = kStampTitle | Gothic(14) | stamp_edges;
  const CellFormat stamp_space = Merge_Center | stamp_edges;
  const CellFormat goals = Centered(12) | kGeneral | kMediumBox;
  return {
      {u"AE1:AE3", Typed(fields[kLeftStamp]), stamp_title | CellFormat{.left = kMedium}},
      {u"AF1:AF3", {}, stamp_space},
      {u"AG1:AG3", Typed(fields[kCenterStamp]), stamp_title},
      {u"AH1:AH3", {}, stamp_space},
      {u"AI1:AI3", Typed(fields[kRightStamp]), stamp_title},
      {u"AJ1:AJ3", {}, stamp_space | CellFormat{.right = kMedium}},
      {u"A4:B5", u"週間安全衛生目標", Centered(14) | Align_Distributed | kMediumBox},
      {u"C4:P5", Typed(first_goals), goals},
      {u"Q4:AD5", Typed(second_goals), goals},
  };
}

// The first day, and the first of a month, also show their month.
Blocks Week_Date_Row(Date start) {
  Blocks blocks{{u"A6:B7", kCornerLabel, Centered(12) | kMediumBox | Diagonal_Down}};
  for (int day = 0; day < kDays; ++day) {
    // With a start of 2003/10/27, day 0 shows 10/27, day 5 shows 11/1 and the others show only the
    // day number.
    const bool with_month = day == 0 || start.AddDays(day).Day() == 1;
    blocks.push_back({DayCell(kChart.DateRow(), day),
                      day == 0 ? Content{start} : Formula{u"=RC[-2]+1"},
                      Centered(12) | Shown(with_month ? u"m/d" : u"d") |
                          Edges(LineBefore(day), kMedium, kThin, LineBefore(day + 1))});
  }
  return blocks;
}

Blocks Week_Weekday_Row() {
  Blocks blocks;
  for (int day = 0; day < kDays; ++day) {
    // Repeats the date from the row above and shows it as a weekday name, so this row must lie
    // directly below the date row.
    blocks.push_back({DayCell(kChart.WeekdayRow(), day), Formula{u"=R[-1]C"},
                      Centered(12) | Shown(u"aaa") |
                          Edges(LineBefore(day), kThin, kMedium, LineBefore(day + 1))});
  }
  return blocks;
}

// Days 0 and 1 are written out, as the first day of a week and as an ordinary day, and the
// remaining days are copied from day 1. The label columns A and B carry the same dotted row lines
// as the work cells.
Blocks Week_Work_Grid() {
  const CellFormat label = kGeneral | Shrink_Fit | kDottedRows;
  const CellFormat work = kDottedRows | CellFormat{.inside_vertical = kDashed};
  const CellFormat event{.horizontal = xlCenter,
                         .vertical = xlTop,
                         .orientation = xlVertical,
                         .shrink = true,
                         .merge = true};
  const CellFormat first_of_week = Edges(kMedium, kMedium, kMedium, kThin);
  const CellFormat other_day = Edges(kThin, kMedium, kMedium, kThin);
  Blocks blocks{
      {u"A8:A26", {}, label | Edges(kMedium, kMedium, kMedium, kDotted)},
      {u"B8:B26", {}, label | Edges(kDotted, kMedium, kMedium, kMedium)},
      {u"C8:D26", {}, work | first_of_week},
      {u"C27:D29", {}, event | first_of_week},
      {u"E8:F26", {}, work | other_day},
      {u"E27:F29", {}, event | other_day},
  };
  // E8:F29 covers the work rows and the merged event cell below them, 22 rows as in kChart. Day 2
  // lands at G8 and day 13 at AC8. The source must be complete before these copies.
  for (int day = 2; day < kDays; ++day) {
    blocks.push_back({CellAddress(kChart.ChartStartRow, ColumnOf(day)), CopyOf{u"E8:F29"}});
  }
  // Day 7 was copied as an ordinary day and now gets the heavier left line of a new week, so this
  // must follow the loop. The range is only the left column of the pair, hence the dashed right
  // edge, which is the line inside the day.
  blocks.push_back({u"Q8:Q26", {}, kDottedRows | Edges(kMedium, kMedium, kMedium, kDashed)});
  blocks.push_back({u"Q27:R29", {}, first_of_week});
  return blocks;
}

// B30 and B31 get their texts first and then one common format that keeps them unmerged. The duty
// rows of the second week are a copy of C30:P31, so Q30 must come after both of those blocks.
Blocks Week_Notes_And_Footer() {
  return {
      {u"AE4:AJ7", u"注　意　事　項　等", Centered(12) | kMediumBox},
      {u"AE8:AJ26", {}, kUnmerged | kGeneral | kMediumBox | kDottedRows},
      {u"A27:B29", u"安全衛生行事他予定", Centered(14) | Shrink_Fit | kMediumBox},
      {u"A30:A31", u"安全\n当番", Centered(12) | Edges(kMedium, kMedium, kMedium, kThin)},
      {u"B30", u"職　　員"},
      {u"B31", u"協力業者"},
      {u"B30:B31",
       {},
       kUnmerged | kCenter | Gothic(12, u"ＭＳ ゴシック") | kDottedRows |
           Edges(kThin, kMedium, kMedium, kMedium)},
      {u"C30:P30", {}, Merge_Center | Edges(kMedium, kMedium, kDotted, kMedium)},
      {u"C31:P31", {}, Merge_Center | Edges(kMedium, kDotted, kMedium, kMedium)},
      {u"Q30", CopyOf{u"C30:P31"}},
      {u"AE27:AJ27", u"備　　考", Merge_Center | CellFormat{.wrap = false} | kMediumBox},
      {u"AE28:AJ31", {}, kMediumBox | kDottedRows},
  };
}

void Week_Blocks_Build(Session& session, const Sheet& sheet, std::span<const Text> fields,
                       TextView first_goals, TextView second_goals) {
  const auto apply = [&](const Blocks& blocks) {
    for (const Block& block : blocks) Apply(sheet, block);
  };
  // Taken once, so that the creation date in the header and the year used to read the start date
  // come from the same day.
  const Date today = session.system.Today();
  apply(Week_Column_Width());
  apply(Week_Row_Height());
  apply(Week_Header_Rows(fields, today));
  apply(Week_Stamps_And_Goals(fields, first_goals, second_goals));
  apply(Week_Date_Row(ToDate(fields[kStartDate], today.Year())));
  apply(Week_Weekday_Row());
  apply(Week_Work_Grid());
  apply(Week_Notes_And_Footer());
  SetUpPage(session, sheet, Week_PageSetup);
}

}  // namespace

// Later blocks copy earlier ones, so the whole layout is one step.
void Hinagata_Week_Creat(Session& session, std::span<const Text> fields, TextView first_goals,
                         TextView second_goals) {
  // The lambda captures the parameters by reference and must not be run after this function has
  // returned. The colouring is a separate call after the layout step and gets the same kChart that
  // placed the days.
  const auto lay_out = [&](const Sheet& sheet, FirstError& steps) {
    steps.CarryOn([&] { Week_Blocks_Build(session, sheet, fields, first_goals, second_goals); });
    Holiday_Color_Set(session, sheet, kChart);
  };
  // The chart range is the work rows without the event rows, and the home cell A2 is the serial
  // number.
  BuildNewSheet(
      session,
      {.lay_out = lay_out, .chart_range = kWorkRows, .home_cell = u"A2", .raise_events = true});
}

}  // namespace tarvelo
