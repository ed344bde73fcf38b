// The command that enciphers or deciphers the selected cells.
#pragma once

namespace tarvelo {

class Session;

// Asks for a password and works through the selection. A failure of Excel ends the walk and goes
// to the caller; every cell is then either done or as it was. Contents and number format come
// back, but not the colours of single characters.
void Utility_Cell_Ango_Kaidoku(Session& session, bool encrypt);

}  // namespace tarvelo
