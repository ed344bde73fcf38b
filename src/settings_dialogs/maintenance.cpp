// The two commands over the settings as a whole: deleting them and listing them.
#include "settings_dialogs/maintenance.h"

#include <optional>
#include <vector>

#include "core/session.h"
#include "core/settings.h"
#include "drawing/command_bars.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "settings_dialogs/installation.h"
#include "sheets/ruled_lines.h"

namespace tarvelo {
namespace {

using namespace excel;

// Deletes the stored settings and quits Excel, or lists them on a new sheet for a user who knows
// the access code. The report walks through the section names below and gives each a heading with
// its keys and values in two columns. Its steps run one by one through a shared FirstError, so a
// failed step does not stop the later ones, and Setting_Report_Sheet shows the error kept there at
// the end.
constexpr TextView Setting_Section_List[] = {
    u"ArrowLenWid",    u"BASE",         u"ColorList",     u"CreatRetuList", u"HeadStyle",
    u"HistoryData",    u"HolidayList",  u"JOINT",         u"Keisen",        u"LINE",
    u"LineNum",        u"LineStyle",    u"ListInputData", u"ListViewData",  u"ZokuseiList",
    u"ThreePointData", u"TreeViewData", u"Network"};

// Merges the two cells above a section's keys and values into one heading.
constexpr CellFormat kSectionHeading{.horizontal = xlCenter,
                                     .vertical = xlCenter,
                                     .wrap = false,
                                     .orientation = 0,
                                     .add_indent = false,
                                     .shrink = false,
                                     .merge = true};

Array KeysAndValues(const std::vector<Setting>& settings) {
  // Base 1 makes the table's rows and columns count as the cells of a sheet do.
  Array table = Array::Table(static_cast<int32_t>(settings.size()), 2, 1);
  for (int32_t row = 1; const Setting& setting : settings) {
    table.At(row, 1) = Literal(setting.key);
    // The row advances here, once both of its cells are filled.
    table.At(row++, 2) = Literal(setting.value);
  }
  return table;
}

// The keys go into `column` and their values beside them.
void WriteSection(Session& session, const Sheet& sheet, TextView section, int32_t column,
                  const CellFormat& frame, FirstError& steps) {
  const auto rows = [&](int32_t first, int32_t last) {
    return sheet.Range(Area{first, column, last, column + 1});
  };
  steps.CarryOn([&] { sheet.Cells(1, column).SetLiteralText(section); });
  steps.CarryOn([&] { ApplyFormat(rows(1, 1), kSectionHeading | frame); });
  steps.CarryOn([&] {
    const std::vector<Setting> settings = ReadSettingsSection(session, section);
    // Without this, a section with no settings would ask for rows 2 to 1, a range that takes in
    // the heading.
    if (settings.empty()) return;
    // The heading takes row 1, so three settings end in row 4.
    const int32_t last_row = static_cast<int32_t>(settings.size()) + 1;
    rows(2, last_row).SetValue(KeysAndValues(settings));
    ApplyFormat(rows(1, last_row), frame);
  });
}

// Fails only when there is no new sheet to write on.
void WriteReport(Session& session, FirstError& steps) {
  constexpr TextView kReportName = u"設定値報告書";
  // Declared outside the step that fills it, so that updating stays off until the report is done,
  // and a failure to switch it off does not prevent the report.
  std::optional<ScreenUpdatingOff> no_updating;
  steps.CarryOn([&] { no_updating.emplace(session.XlApp); });
  // Not wrapped in a step: without a sheet the rest has nothing to write on, and the caller's step
  // records the error.
  const Sheet sheet = session.XlApp.Sheets().Add();
  steps.CarryOn([&] {
    const auto failure = CarryOn([&] { sheet.SetName(kReportName); });
    // An earlier report holds the name, and this one keeps the name that Excel gave it.
    if (failure && !session.XlApp.Sheets().Find(kReportName)) throw *failure;
  });

  // If loading fails, the default lines frame the report.
  RuledLines lines;
  steps.CarryOn([&] { lines = RuledLines{Keisen_Load(session)}; });
  int32_t column = 1;
  for (const TextView section : Setting_Section_List) {
    WriteSection(session, sheet, section, column, lines.Keisen_Outer_Frame(), steps);
    // Two columns for each section put the eighteenth in columns 35 and 36.
    column += 2;
  }
}

// Without events, since three-click input would take the selection for a click.
void SelectHomeCell(const Application& application) {
  const EventsOff no_events{application};
  application.ActiveSheet().Cells(1, 1).Select();
}

}  // namespace

void SaveData_Delete_Quit(Session& session) {
  // The failure is held back so that the command bars are removed in either case.
  const auto failure = CarryOn([&] { session.settings.DeleteApplication(kSettingsApplication); });
  CarryOn([&] { LegacyCommandBars_Delete(session); });
  if (failure) {
    session.display.Message(failure->Description(), u"エラー");
  } else {
    // Set only after a successful deletion, whereas Excel is told to quit either way.
    session.settings_were_reset = true;
    session.display.Message(u"保存データを削除しました。\r\n\r\nエクセルを終了します。",
                            u"ソルネア");
  }
  // Excel asks about unsaved workbooks only while its alerts are on.
  CarryOn([&] { TryTwice([&] { session.XlApp.SetDisplayAlerts(true); }); });
  CarryOn([&] { session.XlApp.Quit(); });
}

void Setting_Report_Sheet(Session& session) {
  const std::optional<Text> answer =
      session.display.PasswordInputBox(u"パスワードを入力して下さい。", u"管理者専用コマンド");
  FirstError steps;
  // A cancelled prompt or a wrong code writes no report and gives no message of its own.
  if (answer && IsAccessCode(session, *answer)) steps.CarryOn([&] { WriteReport(session, steps); });
  steps.CarryOn([&] { SelectHomeCell(session.XlApp); });
  if (steps.Get()) session.display.ReportError(*steps.Get());
}

}  // namespace tarvelo
