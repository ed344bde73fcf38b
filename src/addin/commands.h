// The public commands that change a few settings themselves.
#pragma once

namespace tarvelo {

class Session;

// Asks for the line colour as a digit. The toolbar shows it at its next refresh.
void CH_Color(Session& session);
// Asks for five digits: the slant's place and direction, the two joints and the colour.
void Five_Command(Session& session);

// Switches the holiday toggle by double click on or off, and three-click drawing off.
void DClick(Session& session);
// For a macro that has stored the right angle: shows it, as a setting made by hand.
void Line3(Session& session);
// For a macro that has stored other settings: shows them all.
void ToolBarNow(Session& session);

}  // namespace tarvelo
