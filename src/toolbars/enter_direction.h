// The toolbar's button for Excel's own setting of where the cursor goes after Enter.
#pragma once

namespace tarvelo {

class Session;

// Shows the direction on the button.
void EnterDirection_Show(Session& session);
// Goes on to the next of: nowhere, up, left, down and right.
void EnterDirection_Cycle(Session& session);

}  // namespace tarvelo
