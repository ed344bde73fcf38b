// The line that the user has marked to be replaced by the next one drawn.
#pragma once

#include <cstdint>

#include "core/session.h"

namespace tarvelo {

// Stores the line's name as ReDrawMSG, and remembers that it is on the active sheet.
void MarkForReplacement(Session& session, TextView group);

// Opens the active sheet's history, and sets EditRow to the marked line's row in it. That is 0 when
// the row is gone, and on any other sheet, where the same name would be another line's.
int32_t FindMarkedLine(Session& session);

}  // namespace tarvelo
