// The add-in's entries in the context menu of a cell.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace tarvelo {

class Session;

inline constexpr TextView kCellMenu = u"cell";
// What LineZokusei_CHG answers for the entry that is no preset.
inline constexpr int32_t kNoPresetChosen = -100;

void CellMenu_Add(Session& session);
// Brings the check marks, the preset box and the visible entries into line with the settings.
void CellMenu_Refresh(Session& session);

// Goes on to the next of: all entries, only the add-in's, only Excel's. The next refresh shows it.
void MenuShow(Session& session);
// The position, from 1, that the user has chosen in the preset box.
int32_t LineZokusei_CHG(Session& session);

}  // namespace tarvelo
