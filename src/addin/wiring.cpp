// Connects the upward calls of core/services.h to the subsystems that answer them.
#include "addin/addin.h"

#include "core/settings.h"
#include "drawing/history_upkeep.h"
#include "redraw/driver.h"
#include "settings_dialogs/dummy_line_dialog.h"
#include "settings_dialogs/settings_form.h"
#include "settings_dialogs/shadow_dialog.h"
#include "settings_dialogs/title_window.h"
#include "settings_dialogs/wave_dialog.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "text/phrase_input.h"

namespace tarvelo {
namespace {

// Stands where the subsystem is still to be built.
constexpr auto kNotBuilt = [](auto&&...) {};

void Connect(RedrawServices& redraw, Session& s) {
  redraw.AI_ReDraw = [&s] { AI_ReDraw(s); };
}

void Connect(TextServices& text, Session& s) {
  text.Advanced_Input_Form_Show = [&s](bool no_stop) { Advanced_Input_Form_Show(s, no_stop); };
  text.LoadPhrasePicker = [&s] { LoadPhrasePicker(s); };
}

void Connect(TemplateServices& templates, Session& s) {
  templates.ShowMonthDialog = [&s] { ShowMonthDialog(s); };
  templates.ShowWeekDialog = [&s] { ShowWeekDialog(s); };
}

void Connect(ToolbarServices& toolbar, [[maybe_unused]] Session& s) {
  toolbar.ToolBar_RefreshAll = kNotBuilt;
  toolbar.ZokuseiCombo_Load = kNotBuilt;
  toolbar.LayerCombo_Load = kNotBuilt;
  toolbar.Refresh_ULine = kNotBuilt;
  toolbar.Refresh_KouteiDumy = kNotBuilt;
  toolbar.Refresh_MojiPosition = kNotBuilt;
  toolbar.CurrentLayer = [&s] { return LineGet_Layer(s); };
  toolbar.PaintFunctionKey = kNotBuilt;
  toolbar.PaintLineColor = kNotBuilt;
  toolbar.PaintTextColor = kNotBuilt;
  toolbar.EnterDirection_Cycle = kNotBuilt;
  toolbar.LoadMiniToolbar = kNotBuilt;
  toolbar.ShowToolbar = kNotBuilt;
  toolbar.ToolBar_HideIfExcelInactive = kNotBuilt;
}

void Connect(MenuServices& menus, Session& s) {
  menus.CellMenu_Add = kNotBuilt;
  menus.ShapeMenu_Add = kNotBuilt;
  menus.SheetNameChaneMenu_ADD = kNotBuilt;
  menus.ShortCutMenu_ResetAll = [&s] { Rireki_Sheet_LinkCheck(s); };
}

void Connect(DialogServices& dialogs, Session& s) {
  dialogs.ShowSettings = [&s] { s.The<NetWork>().ShowModal(); };
  dialogs.ShowArrowPage = [&s] { s.The<NetWork>().ShowArrowPage(); };
  dialogs.ShowWaveSettings = [&s] { s.The<SinCurve_ZiZuZaGu>().ShowModal(); };
  dialogs.ShowShadowSettings = [&s] { s.The<ShadowSetting>().ShowModal(); };
  dialogs.ShowDummyLineSettings = [&s] { s.The<K_D_Line_Form>().ShowModal(); };
  dialogs.ShowTitle = [&s] { s.The<frm_Midasi>().ShowModal(); };
}

}  // namespace

AddIn::AddIn(SettingsStore& settings, System& system, forms::Display& display)
    : session(settings, system, display, services) {
  Connect(services.redraw, session);
  Connect(services.text, session);
  Connect(services.templates, session);
  Connect(services.toolbar, session);
  Connect(services.menus, session);
  Connect(services.dialogs, session);
}

}  // namespace tarvelo
