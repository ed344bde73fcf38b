// The add-in's life: its start, the workbook events that it follows, and its end.
#include "addin/lifecycle.h"

#include <optional>
#include <utility>

#include "addin/data_migration.h"
#include "core/settings.h"
#include "drawing/command_bars.h"
#include "drawing/history.h"
#include "drawing/history_upkeep.h"
#include "drawing/three_click.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "settings_dialogs/title_window.h"
#include "text/phrase_input.h"
#include "toolbars/enter_direction.h"
#include "toolbars/menus.h"
#include "toolbars/mini_toolbar.h"

namespace tarvelo {
namespace {

constexpr TextView kCompanionName = u"Ordelix.xla";

struct ToolbarStyle {
  bool chosen = false;
};

// A repair that fails at every workbook event, as in a book whose structure is protected, is
// reported the first time, and again only after one has succeeded.
struct RepairFailure {
  bool shown = false;
};

void RepairHistories(Session& session) {
  const std::optional<Error> failure = CarryOn([&] { Rireki_Sheet_Repair(session); });
  bool& shown = session.The<RepairFailure>().shown;
  if (failure && !shown) session.display.ReportError(*failure);
  shown = failure.has_value();
}

// Only once, or a second start-up would bring up a second toolbar.
void ChooseToolbarStyle(Session& session) {
  if (std::exchange(session.The<ToolbarStyle>().chosen, true)) return;
  session.ToolbarFormSel = BaseGet_TBS(session);
}

void Excel_Application_Attach(Session& session) {
  session.XlApp = excel::Application{session.system.RunningObject(u"Excel.Application")};
  const excel::Workbooks books = session.XlApp.Workbooks();
  if (books.Count() == 0) books.Add();
  // Finds out at once whether code names can be read.
  ActiveSheet_CodeName(session);
  session.XlApp.SetWindowState(excel::xlMaximized);
}

// Without code names no history could be told from another.
void QuitWithoutCodeNames(Session& session) {
  if (!session.CodeNameErrShown) return;
  session.display.Message(
      u"エクセルを終了します。\r\n\r\n先ほどのセキュリティを設定し直してから、\r\n"
      u"ソルネアを起動して下さい。",
      u"終了");
  session.XlApp.Quit();
}

void Greet(Session& session) {
  if (BaseGet_fMida(session) == 0) session.The<frm_Midasi>().ShowModal();
}

}  // namespace

void ArrowListMenuSetting(Session& session) {
  session.The<OurMenus>().closing = false;
  CarryOn([&] { ChooseToolbarStyle(session); });
  session.NowMode = kModeMirrorOnly;
  CarryOn([&] { SaveData_Folder_Migrate(session); });
  CarryOn([&] { LoadPhrasePicker(session); });
  CarryOn([&] { BaseSet_ReDrawMSG(session, u""); });
  CarryOn([&] { Excel_Application_Attach(session); });
  Rireki_Sheet_Open(session, IfMissing::kLeave);
  CarryOn([&] { ShortCutMenus_Build(session); });

  session.NowMode = kModeMirrorOnly;
  CarryOn([&] { EnterDirection_Show(session); });
  TP_Reset_Trapped(session);
  CarryOn([&] { QuitWithoutCodeNames(session); });
  CarryOn([&] { LegacyCommandBars_Delete(session); });

  session.NowMode.clear();
  CarryOn([&] { Greet(session); });
  CarryOn([&] { session.The<ToolBarForm_mini>().Load(); });
  CarryOn([&] { ShowToolbar(session); });
}

void ChangeSheet(Session& session, TextView event_name) {
  if (event_name == u"NewWorkbook") return;
  if (event_name == u"WorkbookActivate" && session.NowMode.empty()) {
    Rireki_Sheet_Open(session, IfMissing::kLeave);
    return;
  }
  CarryOn([&] { ActiveSheet_CodeName(session); });
  RepairHistories(session);
  Rireki_Sheet_Open(session, IfMissing::kLeave);
  session.NowMode = kModeMirrorOnly;
}

void Toolbar_Close(Session& session, TextView closing_workbook) {
  if (closing_workbook != kCompanionName) ToolBar_HideIfExcelInactive(session);
}

void ShortCut_Dele(Session& session) {
  if (session.XlApp.Workbooks().Count() != 1) return;
  if (!session.display.IsBusy()) {
    const forms::CommandUnderWay command{session.display};
    ShortCutMenu_ResetAll(session);
    return;
  }
  // The last workbook closes during a command. Its menus go back once the command is over, after
  // what the command's events asked for before; the histories are not looked through, since the
  // workbook is gone by then.
  session.display.AfterCommand([&session] { CarryOn([&] { ShortCutMenus_GiveBack(session); }); });
}

void Trovane_FIN(Session& session) {
  OurMenus& menus = session.The<OurMenus>();
  menus.closing = true;
  if (menus.in_excel) ShortCutMenus_GiveBack(session);
}

bool IsInUse(const Session& session) { return session.XlApp || session.display.HasLoadedForms(); }

}  // namespace tarvelo
