// Connects the upward calls of core/services.h to the subsystems that answer them.
#include "addin/addin.h"

#include "redraw/driver.h"
#include "settings_dialogs/dummy_line_dialog.h"
#include "settings_dialogs/settings_form.h"
#include "settings_dialogs/shadow_dialog.h"
#include "settings_dialogs/wave_dialog.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "text/phrase_input.h"
#include "toolbars/cell_menu.h"
#include "toolbars/menus.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"

namespace tarvelo {
namespace {

// Lets the core code reach the toolbars, dialogs and redraw without including them, by filling the
// callbacks of the service groups. The type of the group picks the Connect overload, which stores
// lambdas that forward to the real functions. They hold the session by reference, so none may be
// called after the session is gone. A new callback in a group needs its line here as well.
void Connect(RedrawServices& redraw, Session& s) {
  redraw.AI_ReDraw = [&s] { AI_ReDraw(s); };
}

void Connect(TextServices& text, Session& s) {
  text.Advanced_Input_Form_Show = [&s](bool no_stop) { Advanced_Input_Form_Show(s, no_stop); };
}

void Connect(TemplateServices& templates, Session& s) {
  templates.ShowMonthDialog = [&s] { ShowMonthDialog(s); };
  templates.ShowWeekDialog = [&s] { ShowWeekDialog(s); };
}

void Connect(ToolbarServices& toolbar, Session& s) {
  toolbar.ToolBar_RefreshAll = [&s](bool select_last) { ToolBar_RefreshAll(s, select_last); };
  toolbar.ZokuseiCombo_Load = [&s](bool select_last) { ZokuseiCombo_Load(s, select_last); };
  toolbar.LayerCombo_Load = [&s] { LayerCombo_Load(s); };
  toolbar.Refresh_ULine = [&s] { Refresh_ULine(s); };
  toolbar.Refresh_KouteiDumy = [&s](bool allow_dialog) { Refresh_KouteiDumy(s, allow_dialog); };
  toolbar.Refresh_MojiPosition = [&s] { Refresh_MojiPosition(s); };
  // The one callback of this group with a result; without the `return` the lambda would give its
  // caller nothing.
  toolbar.CurrentLayer = [&s] { return CurrentLayer(s); };
  // `auto` takes the colour in whatever type the callback is declared with. FKeyLabels_Refresh
  // passes an optional one, which is empty for a free key.
  toolbar.PaintFunctionKey = [&s](int key, auto color) { PaintFunctionKey(s, key, color); };
  toolbar.PaintLineColor = [&s](int32_t color) { PaintLineColor(s, color); };
  toolbar.PaintTextColor = [&s](int32_t color) { PaintTextColor(s, color); };
}

void Connect(MenuServices& menus, Session& s) {
  menus.CellMenu_Add = [&s] { CellMenu_Add(s); };
  menus.ShapeMenu_Add = [&s] { ShapeMenu_Add(s); };
  menus.SheetNameChaneMenu_ADD = [&s] { SheetNameChaneMenu_ADD(s); };
  // Bound to a function of another name: look in ShortCutMenus_Reset for what it does.
  menus.GiveBack = [&s] { ShortCutMenus_Reset(s); };
}

void Connect(DialogServices& dialogs, Session& s) {
  // Here and below, the session is asked for the form when the callback runs, not while
  // connecting, so the wiring itself touches no form.
  dialogs.ShowSettings = [&s] { s.The<NetWork>().ShowModal(); };
  dialogs.ShowArrowPage = [&s] { s.The<NetWork>().ShowArrowPage(); };
  dialogs.ShowWaveSettings = [&s] { s.The<SinCurve_ZiZuZaGu>().ShowModal(); };
  dialogs.ShowShadowSettings = [&s] { s.The<ShadowSetting>().ShowModal(); };
  dialogs.ShowDummyLineSettings = [&s] { s.The<K_D_Line_Form>().ShowModal(); };
}

}  // namespace

// The session is constructed with `services` before the callbacks are assigned, so they can be
// used only once this body has run.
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
