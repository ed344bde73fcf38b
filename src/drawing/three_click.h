// Three-click input: collects the start, the bend and the end of a line, one click at a time.
#pragma once

#include "core/session.h"
#include "drawing/stored_clicks.h"
#include "runtime/variant.h"

namespace tarvelo {

// Marks the active cell on the first two clicks, and draws on the third. A click on another sheet
// or a failure drops the clicks, and the user is told of the failure.
void TP_GetPoint(Session& session, const Text& sheet, Cell cell, const Variant& color_index);

// Drops the clicks like TP_ClearPoints, but answers a failure with a message.
void TP_Reset_Trapped(Session& session);

// Tells the user that a drawing or redrawing has failed.
void ReportWorkStopped(Session& session);

}  // namespace tarvelo
