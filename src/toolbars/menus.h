// The context menus of shapes and of sheet tabs, and what concerns all the menus.
#pragma once

namespace tarvelo {

class Session;

void ShapeMenu_Add(Session& session);
// Opens the shape menu at the pointer if a line or several shapes are selected, and says so.
bool ShowShapeMenuForLines(Session& session);
// Set WorkDaysMode, and open the shape menu again where it was.
void JitudouYES(Session& session);
void JitudouNO(Session& session);

// Makes the tab menu's own renaming run ours. A failure is shown, not handed on.
void SheetNameChaneMenu_ADD(Session& session);

// For a right click: opens the shape menu, or else prepares the cell menu that Excel will open.
// Builds the menus first unless they are whole.
void ShortCut_ReNew(Session& session);
// Resets the context menus that the add-in changes, each although another fails; hands on the
// first failure.
void ShortCutMenus_Reset(Session& session);
// Gives Excel its own menus back, clears out orphaned histories and saves the toolbar's place.
void ShortCutMenu_ResetAll(Session& session);

}  // namespace tarvelo
