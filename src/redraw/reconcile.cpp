// Brings the history in step with the sheet.
#include "redraw/reconcile.h"

#include <unordered_set>

#include "core/progress_window.h"
#include "drawing/history.h"
#include "drawing/three_click.h"
#include "excel/shape.h"

namespace tarvelo {

// Matches the history rows against the shape names on the active sheet and deletes those whose
// group has no shape. DropVanishedLines works on a history it is handed; AI_Rireki_Seigou opens
// that history and adds the progress message and failure handling.
std::vector<Rireki_Row> DropVanishedLines(Session& session, const Rireki_Sheet& history) {
  const std::vector<Text> names = session.XlApp.ActiveSheet().Shapes().Names();
  const std::unordered_set<Text> on_sheet(names.begin(), names.end());

  std::vector<Rireki_Row> kept;
  for (Rireki_Row& line : history.ReadAll()) {
    // Each deletion has moved the rows below it up.
    line.row = kFirstHistoryRow + static_cast<int32_t>(kept.size());
    if (on_sheet.contains(line.group)) {
      kept.push_back(std::move(line));
    } else {
      history.DeleteRow(line.row);
    }
  }
  // With no line kept, this is the row before the first history row.
  session.HistLastRow = kFirstHistoryRow - 1 + static_cast<int32_t>(kept.size());
  return kept;
}

void AI_Rireki_Seigou(Session& session) {
  // The progress object ends with this step, before a failure is reported.
  const auto failure = CarryOn([&] {
    const NowMessage progress{session, kReconciling, 0, 1};
    if (const auto history = OpenHistory(session, IfMissing::kLeave)) {
      DropVanishedLines(session, *history);
    }
  });
  if (!failure) return;
  Rireki_Sheet_Open(session, IfMissing::kLeave);
  ReportWorkStopped(session);
}

}  // namespace tarvelo
