// Sets up Excel's command bars for the add-in.
#pragma once

#include "core/session.h"

namespace tarvelo {

// Deletes the toolbars that older versions added to Excel's own.
void LegacyCommandBars_Delete(Session& session);

// Builds the entries of the cell, shape and sheet-tab menus.
void ShortCutMenus_Build(Session& session);

}  // namespace tarvelo
