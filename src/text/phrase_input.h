// Asking for a phrase with the picker, and writing it into the selected cell.
#pragma once

namespace tarvelo {

class Session;

// For the start-up: makes the phrase file when it is missing.
void LoadPhrasePicker(Session& session);
// Writes the user's edits to the phrase file.
void UnloadPhrasePicker(Session& session);

// Shows the picker, and the text-box settings whenever it asks for them. The answer is in NowMode.
void Advanced_Input_Form_Show(Session& session, bool disable_stop);
// The same for a macro, which only leaves the answer there.
void Show_Advanced_Input_form(Session& session);

// Writes the chosen phrase into the selected cell, or into a text box that stands on it.
void Moji_Input_To_Cell(Session& session);

}  // namespace tarvelo
