// Changing the name of a process line after it has been drawn.
#pragma once

namespace tarvelo {

class Session;

// Asks for the name of the selected line and writes it into the line's text box. A line without
// one gets a new box, which takes over from the anchor cell. A failure is shown, not handed on.
void KouteiMeisho_Edit(Session& session);

}  // namespace tarvelo
