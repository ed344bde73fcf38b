// Sets up Excel's command bars for the add-in.
#pragma once

#include "core/session.h"

namespace tarvelo {

// What the add-in has done to Excel's context menus.
struct OurMenus {
  // Every entry of ours is in place: the last build ended well, and nothing was given back since.
  bool whole = false;
  // Some entry of ours may be in Excel's menus.
  bool in_excel = false;
  // The add-in is closing, so nothing is built again until it starts anew.
  bool closing = false;
};

// Deletes the toolbars that older versions added to Excel's own.
void LegacyCommandBars_Delete(Session& session);

// Builds the entries of the cell, shape and sheet-tab menus. One that fails gives Excel its own
// menus back, so that no menu is left with some of ours, and is handed on. Does nothing while the
// add-in is closing.
void ShortCutMenus_Build(Session& session);
// Gives Excel its own menus back. Each is tried although another fails, and the first failure is
// handed on.
void ShortCutMenus_GiveBack(Session& session);

}  // namespace tarvelo
