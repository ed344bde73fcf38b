// Draws the line that three cells describe: its start, its bend and its end.
#pragma once

#include <cstdint>

#include "core/session.h"
#include "drawing/drawer.h"

namespace tarvelo {

// Which way the arrowheads point. The history keeps every line from left to right, so the redraw
// has to say.
enum class LineDirection { kAsEntered, kForwards, kReversed };

// Draws from the stored clicks, and leaves them stored. Refuses a point in the sheet's last row,
// silently when `history_row` is given, and a start that is also the end.
DrawResult TP_LineDraw(Session& session, int32_t history_row = 0,
                       LineDirection direction = LineDirection::kAsEntered);

// Stores the cells as if they had been clicked, draws from them and forgets them again.
DrawResult TP_DrawCells(Session& session, const LineCells& cells, int32_t history_row = 0,
                        LineDirection direction = LineDirection::kAsEntered);

}  // namespace tarvelo
