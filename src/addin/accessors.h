// The methods of the accessor classes that do more than read or write one key.
#pragma once

namespace tarvelo {

class Session;

// Switches whether a preset carries its layer.
void LayerInZokuse_Setting(Session& session);
// Switches whether a column's holiday toggle starts at the active cell.
void ACTcellLow_Toggle(Session& session);

}  // namespace tarvelo
