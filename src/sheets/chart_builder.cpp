// Building a chart sheet: its date header, ruled lines and holidays.
#include "sheets/chart_builder.h"

#include "core/helpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "excel/excel.h"
#include "excel/versions.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "sheets/chart_plan.h"
#include "sheets/holiday_engine.h"
#include "sheets/new_sheet.h"
#include "sheets/ruled_lines.h"

namespace tarvelo {
namespace {

using namespace excel;

constexpr CellFormat kCenterTop{.horizontal = xlCenter, .vertical = xlTop};
constexpr CellFormat kCenterBottom{.horizontal = xlCenter, .vertical = xlBottom};
constexpr CellFormat kLabel{.horizontal = xlLeft, .vertical = xlBottom, .indent_level = 0};
constexpr CellFormat Cell_Merge_Top{.horizontal = xlCenter,
                                    .vertical = xlTop,
                                    .wrap = false,
                                    .orientation = 0,
                                    .add_indent = false,
                                    .shrink = false,
                                    .merge = true};

// Lays one chart out. Every block of cells is a step of its own, so a failure costs only that
// block.
class ChartLayout {
 public:
  // The layout keeps references to the session, the settings and the error collector, so all three
  // must outlive it. NetworkSheet_Creat builds it as a temporary and runs Build at once.
  ChartLayout(Session& session, const ChartSettings& settings, Sheet sheet, FirstError& steps)
      : session_(session), settings_(settings), sheet_(std::move(sheet)), steps_(steps) {}

  // The order matters: the ruled lines come first because every later block reads them, and the
  // grid covers the whole chart before headers, labels and frame are laid over it. If loading the
  // lines fails, lines_ keeps its default value and the remaining blocks still run.
  void Build() {
    steps_.CarryOn([&] { lines_ = RuledLines{Keisen_Load(session_)}; });
    Grid();
    // The header methods also work outside their own inner steps, for instance when they divide
    // the periods. This outer step catches a failure there, so the label column and the frame are
    // still drawn.
    steps_.CarryOn([&] { settings_.unit == ChartUnit::kDays ? DayHeader() : MonthHeader(); });
    LabelColumnAndFrame();
  }

 private:
  void Grid() {
    Format(chart_.DateRow(), chart_.ChartLastRow(), whole_,
           {.row_height = settings_.row_height, .column_width = settings_.column_width});
    Format(chart_.DateRow(), chart_.ChartLastRow(), whole_,
           kCenterTop | lines_.Keisen_Grid_Inner());
    // Comes after the formats for the whole block, because it replaces their top alignment in the
    // two rows directly above the chart.
    Format(chart_.DateRow(), chart_.WeekdayRow(), whole_,
           kCenterBottom | lines_.Keisen_Head_Rows());
  }

  // Both header rows receive the same dates and differ only in number format: one shows the day of
  // the month, the other the short weekday name. With a division of 3 and a chart starting in
  // column 5, the first day takes columns 5 to 7 and its date goes into column 5.
  void DayHeader() {
    const std::vector<Period> days = BasicPeriods(settings_);
    const auto date = [](Date day) { return day; };
    WriteRow(chart_.DateRow(), u"d", days, date);
    WriteRow(chart_.WeekdayRow(), u"aaa", days, date);
    // With one column per day there is nothing to merge, and the inner grid already separates the
    // days.
    if (chart_.ChartDivision > 1) {
      for (const Period& day : days) {
        Format(chart_.DateRow(), day, Cell_Merge_Top);
        Format(chart_.WeekdayRow(), day, Cell_Merge_Top);
        Format(chart_.DateRow(), chart_.ChartLastRow(), day, lines_.Keisen_Day_Line());
      }
    }
    for (const Period& month : BandPeriods(settings_)) MonthBand(month);
    // This call has no step of its own, so a failure ends up in the step that Build put around the
    // header. Standing last, it cannot cost any other part of the header.
    Holiday_Color_Set(session_, sheet_, chart_);
  }

  void MonthBand(const Period& month) {
    Format(chart_.BandRow(), month, kCenterBottom | CellFormat{.merge = true});
    Format(chart_.BandRow(), chart_.ChartLastRow(), month, lines_.Keisen_Month_Line());
    // Building the text belongs to the step as well. A date in April 2024 gives "2024年 4月",
    // written as text into the first column of the merged band.
    steps_.CarryOn([&] {
      sheet_.Cells(chart_.BandRow(), month.first_column)
          .SetLiteralText(ToText(month.date.Year()) + u"年 " + ToText(month.date.Month()) + u"月");
    });
  }

  void MonthHeader() {
    const std::vector<Period> months = BasicPeriods(settings_);
    const std::vector<Period> years = BandPeriods(settings_);
    // Years and months are stored as plain numbers, and the quoted character in the format only
    // adds the unit on display: 2024 shows as 2024年.
    WriteRow(chart_.BandRow(), u"0\"年\"", years, [](Date date) { return date.Year(); });
    WriteRow(chart_.DateRow(), u"0\"月\"", months, [](Date date) { return date.Month(); });
    NumberColumnsOf(months);
    for (const Period& month : months) {
      Format(chart_.DateRow(), month, Cell_Merge_Top);
      Format(chart_.DateRow(), chart_.ChartLastRow(), month, lines_.Keisen_Day_Line());
    }
    for (const Period& year : years) {
      Format(chart_.BandRow(), year, Cell_Merge_Top);
      Format(chart_.BandRow(), chart_.ChartLastRow(), year, lines_.Keisen_Month_Line());
    }
  }

  // Fills the row that holds weekdays in day units with a count that restarts at 1 in each month.
  // A month in columns 5 to 8 gets 1, 2, 3, 4. These are column numbers, not days, and a last
  // month cut off by the chart's edge stops counting there.
  void NumberColumnsOf(const std::vector<Period>& months) {
    Array numbers = EmptyRow();
    for (const Period& month : months) {
      for (int32_t column = month.first_column; column <= month.last_column; ++column) {
        At(numbers, column) = column - month.first_column + 1;
      }
    }
    Write(chart_.WeekdayRow(), numbers);
  }

  void LabelColumnAndFrame() {
    const Period labels{chart_.LabelColumn(), chart_.LabelColumn()};
    Format(chart_.BandRow(), chart_.ChartLastRow(), labels, kLabel | lines_.Keisen_Label_Column());
    // Laid after the format of the whole label column, so that the header part has the last word
    // on the cells they share. The outer frame follows for the same reason, and it takes in the
    // label column.
    Format(chart_.BandRow(), chart_.WeekdayRow(), labels, lines_.Keisen_Label_Head());
    Format(chart_.BandRow(), chart_.ChartLastRow(), {chart_.LabelColumn(), chart_.ChartLastCol()},
           lines_.Keisen_Outer_Frame());
  }

  // Only the first column of each period gets a value: that is the one a merge keeps.
  void WriteRow(int32_t row, TextView number_format, const std::vector<Period>& periods,
                const std::function<Variant(Date)>& value_of) {
    // Values are gathered in an array and sent to the sheet in one call. Columns between the first
    // ones of two periods stay empty, so a later merge has only one value to keep.
    Array values = EmptyRow();
    for (const Period& period : periods) At(values, period.first_column) = value_of(period.date);
    Format(row, whole_, {.number_format = number_format});
    Write(row, values);
  }

  Array EmptyRow() const { return Array::Table(1, chart_.ChartColCount, 1); }

  Variant& At(Array& row, int32_t column) const {
    // The array counts from 1 while columns are those of the sheet: with a chart starting in
    // column 5, column 5 is element 1 and column 7 is element 3.
    return row.At(1, column - chart_.ChartStartCol + 1);
  }

  void Write(int32_t row, const Array& values) {
    steps_.CarryOn([&] { Cells(row, row, whole_).SetValue(values); });
  }

  void Format(int32_t row, const Period& columns, const CellFormat& format) {
    Format(row, row, columns, format);
  }

  // Each call is a step of its own, so callers can issue formats in a row without checking whether
  // the one before succeeded.
  void Format(int32_t first_row, int32_t last_row, const Period& columns,
              const CellFormat& format) {
    steps_.CarryOn([&] { ApplyFormat(Cells(first_row, last_row, columns), format); });
  }

  Range Cells(int32_t first_row, int32_t last_row, const Period& columns) const {
    return sheet_.Range({first_row, columns.first_column, last_row, columns.last_column});
  }

  Session& session_;
  const ChartSettings& settings_;
  const Sheet sheet_;
  FirstError& steps_;
  // Members are initialised in the order of declaration: the geometry needs settings_, and whole_
  // needs the geometry. Moving these lines apart carelessly would read members not yet set.
  const ChartGeometry chart_ = settings_.Geometry();
  const Period whole_{chart_.ChartStartCol, chart_.ChartLastCol()};
  RuledLines lines_;
};

ChartSettings ReadChartSettings(Session& session) {
  const bool months = BaseGet_CREATSHEETMODULE(session) != 0;
  return {.start_row = BaseGet_StartRow(session),
          .start_column = BaseGet_StartColumn(session),
          .unit = months ? ChartUnit::kMonths : ChartUnit::kDays,
          .division = BaseGet_Division(session),
          .row_count = BaseGet_CreatRowCount(session),
          .unit_count = BaseGet_CreatSheetColumnCount(session),
          .row_height = BaseGet_CreatRowHeight(session),
          .column_width = BaseGet_CreatSheetColumnWidth(session),
          .ChartStartDate = BaseGet_StartDate(session),
          .drop_left_over_days = months && BaseGet_Kirisute(session) == 1};
}

// The stored settings, or nothing once the user has been told what is wrong with them.
std::optional<ChartSettings> AcceptedSettings(Session& session) {
  ChartSettings settings;
  // A setting that cannot be read gets a general message, and ChartProblem is then not asked,
  // since the settings would be only partly known. Otherwise they are complete by the time it
  // checks them.
  const std::optional<Text> problem = CarryOn([&] { settings = ReadChartSettings(session); })
                                          ? u"シート作成の設定値が不正です。"
                                          : ChartProblem(settings, SizeOfNewSheet(session));
  if (!problem) return settings;
  session.display.Message(*problem, u"入力エラー");
  return std::nullopt;
}

}  // namespace

// A workbook in an older file format has smaller sheets than its Excel's own.
SheetSize SizeOfNewSheet(Session& session) {
  // The first worksheet is measured because its size follows the workbook's format. A workbook can
  // also consist of chart sheets alone, hence the count; in that case, or with no workbook open,
  // the Excel version decides.
  if (const Workbook book = session.XlApp.ActiveWorkbook(); book && book.Worksheets().Count() > 0) {
    const Sheet sheet = book.Worksheets().Item(1);
    return {sheet.RowCount(), sheet.ColumnCount()};
  }
  return ToInt32(Excel_MajorVersion(session)) >= kExcel2007 ? kSheetFrom2007 : kSheetBefore2007;
}

void NetworkSheet_Creat(Session& session) {
  std::optional<ChartSettings> settings;
  session.display.Attempt([&] { settings = AcceptedSettings(session); });
  if (!settings) return;

  const ChartGeometry chart = settings->Geometry();
  // The callback refers to the local settings and session, so it may run only while this function
  // is active.
  const auto lay_out = [&](const Sheet& sheet, FirstError& steps) {
    ChartLayout{session, *settings, sheet, steps}.Build();
  };
  BuildNewSheet(session, {.lay_out = lay_out,
                          .chart_range = {chart.ChartStartRow, chart.ChartStartCol,
                                          chart.ChartLastRow(), chart.ChartLastCol()},
                          .home_cell = CellAddress(chart.ChartStartRow, chart.ChartStartCol)});
}

}  // namespace tarvelo
