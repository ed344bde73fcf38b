// Bringing the history in step with the sheet, after lines have been deleted by hand.
#pragma once

#include <vector>

#include "core/session.h"
#include "drawing/history_sheet.h"

namespace tarvelo {

inline constexpr TextView kReconciling = u"ラインと履歴を整合中";

// Deletes the rows whose shape is gone from the active sheet, and nothing else. Returns the others.
std::vector<Rireki_Row> DropVanishedLines(Session& session, const Rireki_Sheet& history);

// The same for the active sheet's history, behind the progress window. A failure is shown.
void AI_Rireki_Seigou(Session& session);

}  // namespace tarvelo
