// What building a chart sheet and building a template sheet have in common.
#include "sheets/new_sheet.h"

#include <optional>

#include "core/services.h"
#include "core/session.h"
#include "core/settings.h"
#include "drawing/stored_clicks.h"
#include "excel/excel.h"
#include "forms/display.h"
#include "sheets/sheet_name.h"

namespace tarvelo {
namespace {

using namespace excel;

// When the input is off already, the mode and the toolbar are left as they are.
void SwitchThreeClickInputOff(Session& session) {
  if (BaseGet_ULine(session) == 0) return;
  session.NowMode = kModeMirrorOnly;
  BaseSet_ULine(session, 0);
  session.services.toolbar.ToolBar_RefreshAll(false);
}

// Fails only when there is no new sheet to work on.
void AddAndLayOut(Session& session, const SheetRecipe& recipe, FirstError& steps) {
  const Application& application = session.XlApp;
  // Optional, so that each guard can be created inside a step of its own and still last until this
  // function ends, also when adding the sheet throws.
  std::optional<ScreenUpdatingOff> no_updating;
  std::optional<AlertsOff> no_alerts;
  std::optional<EventsOff> no_events;
  const auto stop_events = [&] { no_events.emplace(application); };

  steps.CarryOn([&] { no_updating.emplace(application); });
  steps.CarryOn([&] { no_alerts.emplace(application); });
  steps.CarryOn([&] {
    // A worksheet can be added only to an open workbook.
    if (application.Workbooks().Count() == 0) application.Workbooks().Add();
  });
  steps.CarryOn([&] { SwitchThreeClickInputOff(session); });

  if (!recipe.raise_events) steps.CarryOn(stop_events);
  // Deliberately outside CarryOn: a failure here leaves the function, and BuildNewSheet stops
  // without asking for a name. Events go off just before this line or just after it, depending on
  // the recipe.
  const Sheet sheet = application.Worksheets().Add();
  if (recipe.raise_events) steps.CarryOn(stop_events);

  steps.CarryOn([&] { application.ActiveWindow().SetDisplayGridlines(false); });
  // The layout shares the collector, so an error in one of its steps does not keep the home cell
  // from being selected.
  steps.CarryOn([&] { recipe.lay_out(sheet, steps); });
  steps.CarryOn([&] { sheet.Range(recipe.home_cell).Select(); });
}

}  // namespace

void BuildNewSheet(Session& session, const SheetRecipe& recipe) {
  forms::Display& display = session.display;
  FirstError steps;
  if (!display.Attempt([&] { AddAndLayOut(session, recipe, steps); })) return;
  steps.CarryOn(session.services.toolbar.Refresh_ULine);
  steps.CarryOn([&] { TP_ClearPoints(session); });
  if (steps.Get()) display.ReportError(*steps.Get());
  // The guards of AddAndLayOut have ended by now, and a layout error has been shown. The name is
  // asked for even after such an error, since the sheet exists.
  display.Attempt([&] { SheetName_Input(session, recipe.chart_range); });
}

}  // namespace tarvelo
