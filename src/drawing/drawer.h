// The one routine that turns three points into a finished, named and recorded process line.
#pragma once

#include <cstdint>

#include "core/session.h"
#include "drawing/geometry.h"

namespace tarvelo {

struct LineRequest {
  Course course;
  // It was entered from right to left, so its arrowheads change places.
  bool reversed = false;
  // While the redraw is moving lines: the history row of the line that this one stands for.
  int32_t history_row = 0;
};

enum class DrawResult {
  kDrawn,
  // The user called the drawing off in the phrase picker.
  kStopped,
  // The points make no line.
  kRefused,
};

// Draws on the active sheet in the current settings, and selects the line's anchor cell. The rest
// depends on ReDrawMSG:
//   empty          the line is named, if the user wants that, and appended to the history;
//   a line's name  it takes over that line's text box and is appended, and the redraw follows;
//   "AI"           it takes over the text box of `history_row`; the history is not counted, and
//                  the caller is to write LastLineName into that row.
// A failure is handed on. Unless the line was recorded by then, nothing of it is left. A failure in
// the new line's cell after its row has been written is told here, with what was kept.
DrawResult Koutei_Line_Draw(Session& session, const LineRequest& request);

}  // namespace tarvelo
