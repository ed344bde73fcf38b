// Carrying out the planned moves on the sheet and in its history.
#pragma once

#include <map>
#include <vector>

#include "core/progress_window.h"
#include "core/session.h"
#include "redraw/anchor_texts.h"
#include "redraw/move_plan.h"

namespace tarvelo {

// Shows a message with the progress window out of its way, and Excel still switched off.
void InterruptProgress(Session& session, TextView message, TextView title);

// ReDrawMSG has to be "AI" while lines are drawn.
class LineMover {
 public:
  LineMover(Session& session, Rireki_Sheet history);

  // Draws the line at its new place, and only then deletes the old one. When that fails the user is
  // told, and the line stays as it was.
  void Move(const LineMove& move);
  // The line is in its place already, but its name is still in another cell.
  void HandOverName(Cell from, const Rireki_Row& line);

  // These end the work, in this order, whatever has failed before.
  void MoveNames(FirstError& errors);
  void DeletePushedOut(const NowMessage& progress, TextView message, FirstError& errors);
  // Names the lines that were cut at the chart's edge, and those that were deleted.
  void ReportEdges();

 private:
  void Redraw(const LineMove& move, Rireki_Row& line);
  // As the user will know it. Taken before its name moves.
  Text Described(const Rireki_Row& line) const;

  Session& session_;
  const Rireki_Sheet history_;
  const excel::Sheet sheet_;
  // The attributes that the settings hold, which neighbouring lines mostly share.
  std::optional<Text> applied_;
  // The lines as they now stand, each with the way that its name has yet to go.
  std::vector<Rireki_Row> lines_;
  std::vector<AnchorMove> names_;
  // The lines that were pushed out of the chart, and those of them that are gone.
  std::vector<Rireki_Row> DelQueue;
  std::map<int32_t, Text> queued_by_row_;
  std::vector<Text> deleted_;
  std::vector<Text> cut_;
};

}  // namespace tarvelo
