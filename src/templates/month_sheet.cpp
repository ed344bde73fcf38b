// The month safety schedule: its layout and its builder.
#include "templates/month_sheet.h"

#include "excel/sheet.h"
#include "sheets/holiday_engine.h"
#include "sheets/new_sheet.h"
#include "templates/layout.h"
#include "templates/template_files.h"

namespace tarvelo {
namespace {

using namespace excel;
using namespace layout;
using namespace month_field;

// Holidays are coloured down through the footer; lines are drawn in the work rows only.
constexpr ChartGeometry kChart{.ChartStartRow = 8,
                               .ChartStartCol = 4,
                               .ChartRowCount = 39,
                               .ChartColCount = 31,
                               .ChartDivision = 1};
// Rows 8 to 40 and columns 4 to 34, that is D8:AH40. The chart geometry above starts at the same
// cell, but its 39 rows reach row 46, the last of the footer.
constexpr Area kWorkRows{8, 4, 40, 34};
constexpr Page Month_PageSetup{.print_area = u"$A$1:$AN$46"};

constexpr CellFormat Thin_Box = Outline(kThin);
// There is no top edge because the box in A1 already draws the line between them.
constexpr CellFormat Serial_Box_Edges{.left = kThin, .bottom = kThin, .right = kThin};
constexpr CellFormat Align_Right{.horizontal = xlRight};
constexpr CellFormat Align_Bottom{.vertical = xlBottom};
constexpr CellFormat Align_Top{.vertical = xlTop};
constexpr CellFormat kPlain{.horizontal = xlGeneral, .vertical = xlBottom};

CellFormat Centered(float font_size) { return Merge_Center | CellFormat{.font_size = font_size}; }
CellFormat Boxed(float font_size) { return Centered(font_size) | Thin_Box; }

// Rows 1 to 46 all get a height here. Columns D to AH are the thirty-one days. From AI on, narrow
// and wide columns alternate: Heading puts the stamp titles into the narrow ones and leaves the
// wide ones beside them free.
Blocks Month_Column_Size() {
  return {{u"A1", {}, Width(5)},        {u"B1", {}, Width(18)},        {u"C1", {}, Width(10)},
          {u"D1:AH1", {}, Width(3.75)}, {u"AI1", {}, Width(2.5)},      {u"AJ1", {}, Width(8.75)},
          {u"AK1", {}, Width(2.5)},     {u"AL1", {}, Width(8.75)},     {u"AM1", {}, Width(2.5)},
          {u"AN1", {}, Width(8.75)},    {u"A1:A4", {}, Height(17.25)}, {u"A5", {}, Height(24)},
          {u"A6", {}, Height(18)},      {u"A7", {}, Height(18.75)},    {u"A8:A43", {}, Height(18)},
          {u"A44", {}, Height(41.25)},  {u"A45:A46", {}, Height(27)}};
}

// The span is indexed without a bounds check, so it must hold a text for every month_field used.
// The start date has to stay in P1, since the first day in D6 is read from there. Its number
// format shows only the month, but the cell keeps the full date. The two period dates and the sign
// between them have no edges of their own; the outline of F3:T4 encloses them together.
Blocks Heading(std::span<const Text> fields, TextView goals) {
  const CellFormat Vertical_Title =
      Boxed(11) | kStampTitle | CellFormat{.add_indent = true, .shrink = true};
  return {
      {u"A1", u"Ｎｏ．", Boxed(12)},
      {u"A2:A4", Typed(fields[kSerialNumber]), Centered(16) | Serial_Box_Edges},
      {u"B1:C4", Typed(fields[kCompany]), Boxed(16) | Align_Distributed},
      {u"D1:O2", Typed(fields[kProject]), Boxed(14) | Align_Distributed},
      {u"P1:T2", Typed(fields[kStartDate]),
       Boxed(14) | Align_Distributed | Shown(u"\"月間工程表(\"m\"月)\"")},
      {u"D3:E4", u"工期", Boxed(14)},
      {u"F3:K4", Typed(fields[kPeriodStart]), Centered(14) | kLongDate},
      {u"L3:M4", u"～", Centered(14)},
      {u"N3:S4", Typed(fields[kPeriodEnd]), Centered(14) | kLongDate},
      {u"F3:T4", {}, Thin_Box},
      {u"AI1:AN1", Typed(fields[kDepartment]), Boxed(11) | Shrink_Fit},
      {u"AI2:AI5", Typed(fields[kLeftStamp]), Vertical_Title},
      {u"AK2:AK5", Typed(fields[kCenterStamp]), Vertical_Title},
      {u"AM2:AM5", Typed(fields[kRightStamp]), Vertical_Title},
      {u"A5:C5", u"安全衛生目標", Boxed(12) | Align_Distributed},
      {u"D5:AH5", Typed(goals), Boxed(12) | Shrink_Fit},
  };
}

// The formulas use relative addresses, so moving one of these cells means adjusting the offsets
// that point to it.
Blocks AccidentStatistics(std::span<const Text> fields) {
  const CellFormat small = Boxed(11) | Shrink_Fit;
  const CellFormat amount = small | Align_Right;
  // The unit is part of the number format only. The cell still holds a plain number, which the
  // rates can divide by.
  const CellFormat hours = amount | Shown(u"#,##0\"(時間)\"");
  // AB4 is U3 minus AB2: 2003/11/1 less 2003/10/2 gives 30 days, and AB3 makes 240 hours of them.
  // The rates divide by the labour hours in AB1: with 50,000 hours, one accident gives 20 and 25
  // lost days give 0.5. Where the hours are empty or zero, the division fails and a dash is shown.
  return {
      {u"U1:X2", u"災害統計", Centered(12) | Align_Distributed | Align_Bottom},
      {u"U3:X4", Typed(fields[kStatisticsDate]),
       Centered(12) | Align_Top | Shown(u"yy\"年\"m\"月\"d\"日現在\"")},
      {u"U1:X4", {}, Thin_Box},
      {u"Y1:AA1", u"労働延時間数", Boxed(11)},
      {u"AB1:AD1", Typed(fields[kLabourHours]), hours},
      {u"Y2:AA4", u"無災害記録", Boxed(11) | Align_Distributed},
      {u"AB2:AD2", Typed(fields[kAccidentFreeSince]),
       amount | Shown(u"yy\"年\"m\"月\"d\"日以降\"")},
      // The accident-free time: in hours at eight a day, and in days.
      {u"AB3:AD3", Formula{u"=R[1]C*8"}, hours},
      {u"AB4:AD4", Formula{u"=R[-1]C[-7]-R[-2]C"}, amount | Shown(u"0\"(日)\"")},
      // Accidents per million labour hours, and lost days per thousand.
      {u"AE1:AF1", u"度数率", small},
      {u"AG1:AH1", Formula{u"=IF(ISERROR(R[2]C/RC[-5]*1000000)=TRUE,\"-\",R[2]C/RC[-5]*1000000)"},
       small},
      {u"AE2:AF2", u"強度率", small},
      {u"AG2:AH2", Formula{u"=IF(ISERROR(R[2]C/R[-1]C[-5]*1000)=TRUE,\"-\",R[2]C/R[-1]C[-5]*1000)"},
       small},
      {u"AE3:AF3", u"災害件数", small},
      {u"AG3:AH3", Typed(fields[kAccidents]), small},
      {u"AE4:AF4", u"損失日数", small},
      {u"AG4:AH4", Typed(fields[kLostDays]), small},
  };
}

// Thirty-one days from the date in the title, whatever the month.
Blocks Month_Date_Header() {
  constexpr CellFormat kInnerLines{.inside_vertical = kThin,
                                   .inside_horizontal = BorderLine{xlContinuous, xlHairline}};
  // D6 takes the date from P1, five rows up and twelve columns right. E6 adds a day and must hold
  // its formula before it is filled on to AH6, which ends thirty days after D6. From 2003/11/1 the
  // last column is therefore 2003/12/1 and shows 1. Row 7 repeats the same dates and differs only
  // in its format, which shows the weekday.
  return {
      {u"A6:C7", kCornerLabel, Boxed(14) | Shrink_Fit | Diagonal_Down},
      {u"D6", Formula{u"=R[-5]C[12]"}},
      {u"E6", Formula{u"=RC[-1]+1"}},
      {u"E6:AH6", FilledFromFirstCell{}},
      {u"D7", Formula{u"=R[-1]C"}},
      {u"D7:AH7", FilledFromFirstCell{}},
      {u"D6:AH6", {}, kCenter | Shown(u"d")},
      {u"D7:AH7", {}, kCenter | Shown(u"aaa")},
      {u"D6:AH7", {}, Thin_Box | kInnerLines},
      {u"AI6:AN7", u"備　考", Boxed(12) | Align_Distributed},
  };
}

// Row 8 is the pattern and must be complete, merge included, before it is copied to rows 9 to 40.
// The lines follow for the whole area at once, because the copies would otherwise bring the
// pattern's own.
Blocks Month_Label_Column() {
  return {
      {u"A8", {}, Merge_Center},
      {u"B8:C8", {}, kPlain | CellFormat{.shrink = true, .merge = true}},
      {u"A9:C40", CopyOf{u"A8:C8"}},
      {u"A8:C40",
       {},
       Thin_Box | CellFormat{.inside_vertical = kThin, .inside_horizontal = kDotted}},
  };
}

// The address must match kWorkRows, which is handed on as the chart range.
Blocks Month_Work_Grid() {
  constexpr CellFormat kInnerLines{.inside_vertical = kDotted, .inside_horizontal = kDotted};
  return {{u"D8:AH40", {}, Thin_Box | kInnerLines}};
}

// The cells of a row stay unmerged; leaving out the inner vertical lines makes them look like one
// field.
Blocks Month_Remarks_Column() {
  return {{u"AI8:AN8", {}, kPlain | Thin_Box | CellFormat{.inside_vertical = kNoLine}},
          {u"AI9:AN40", CopyOf{u"AI8:AN8"}}};
}

Blocks Footer() {
  const CellFormat title = Boxed(12) | Shrink_Fit;
  const CellFormat duty =
      Thin_Box |
      CellFormat{
          .horizontal = xlDistributed, .vertical = xlCenter, .shrink = true, .font_size = 11};
  // The dotted verticals carry the day columns on downwards. No inner horizontal line is given, so
  // rows 41 to 43 read as one field.
  const CellFormat Month_Footer_Grid = Thin_Box | CellFormat{.inside_vertical = kDotted};
  return {
      {u"A41:C43", u"安全 ・ 衛生管理重点目標及び対策", title},
      {u"A44:C44", u"安全 ・ 衛生行事", title | Align_Distributed},
      {u"A45:B46", u"安全 ・ 衛生当番", title | Align_Distributed},
      {u"C45", u"職員", duty},
      {u"C46", u"協力業者", duty},
      {u"D41:AH43", {}, Month_Footer_Grid},
      {u"D44:AH44", {}, Month_Footer_Grid},
      {u"D45:AH45", {}, Month_Footer_Grid},
      {u"D46:AH46", {}, Month_Footer_Grid},
      {u"AI41:AN46", {}, Thin_Box},
  };
}

// Closes the edges that no other block draws, such as the right side of AN2:AN5 beside the last
// stamp title.
Blocks OuterFrame() { return {{u"A1:AN46", {}, Thin_Box}}; }

}  // namespace

// Every block is a step of its own, so one bad value never stops the rest.
void Hinagata_Month_Creat(Session& session, std::span<const Text> fields, TextView goals) {
  const auto lay_out = [&](const Sheet& sheet, FirstError& steps) {
    // All the tables are built before the first block is applied, and only the applying is covered
    // by the steps. Within the list the order counts, because later blocks draw over earlier ones.
    for (const Blocks& blocks :
         {Month_Column_Size(), Heading(fields, goals), AccidentStatistics(fields),
          Month_Date_Header(), Month_Label_Column(), Month_Work_Grid(), Month_Remarks_Column(),
          Footer(), OuterFrame()}) {
      for (const Block& block : blocks) steps.CarryOn([&] { Apply(sheet, block); });
    }
    // The page setup is a single step: if one setting fails, the settings after it are skipped,
    // but the calculation still runs.
    steps.CarryOn([&] { SetUpPage(session, sheet, Month_PageSetup); });
    // Under manual calculation the filled dates would all still be the same day.
    steps.CarryOn([&] { sheet.Calculate(); });
    // Comes after the calculation, when row 6 holds thirty-one different days. It is not one of
    // the collected steps.
    Holiday_Color_Set(session, sheet, kChart);
  };
  // Only the work rows are passed on as the chart range, without heading or footer; the home cell
  // is their top left corner.
  BuildNewSheet(
      session,
      {.lay_out = lay_out, .chart_range = kWorkRows, .home_cell = u"D8", .raise_events = true});
}

}  // namespace tarvelo
