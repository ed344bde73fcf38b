// The clicks of a line that is not drawn yet. They wait in the settings store between the calls.
#pragma once

#include <cstdint>
#include <vector>

#include "core/session.h"
#include "drawing/geometry.h"

namespace tarvelo {

inline constexpr TextView kThreePointSection = u"ThreePointData";
inline constexpr size_t kClicksOfALine = 3;

struct ThreePointEntry {
  Text sheet;
  Cell cell;
  // The cell's fill before it was marked, as the caller gave it.
  Text color_index;
};

// In the order of clicking.
std::vector<ThreePointEntry> StoredClicks(Session& session);
// The first three as start, bend and end; a subscript error when there are fewer.
LineCells StoredCells(Session& session);

// The user's clicks are numbered from 1.
void StoreClick(Session& session, int32_t number, const ThreePointEntry& click);
// Replaces whatever is stored by three clicks that nobody made, and that marked no cell.
void StoreCells(Session& session, const LineCells& cells);

// Gives the marked cells their fill back. One that fails does not keep the others marked.
void RestoreMarkedCells(Session& session);
void ForgetClicks(Session& session);
// Both of these. The clicks are forgotten even when a cell cannot be restored.
void TP_ClearPoints(Session& session);

}  // namespace tarvelo
