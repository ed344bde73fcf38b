// Where the toolbar and the mini toolbar stand on the screen, kept in the settings as twips.
#pragma once

namespace tarvelo {

namespace forms {
class Form;
}
class Session;

// A window that is larger than the screen keeps its right and bottom edges on it.
void KeepOnScreen(forms::Form& form);

void ToolPosition_Load(Session& session);
void ToolPosition_Save(Session& session);

// Without a stored place the mini toolbar takes the toolbar's.
void ToolMiniPosition_Load(Session& session);
void ToolMiniPosition_Save(Session& session);

}  // namespace tarvelo
