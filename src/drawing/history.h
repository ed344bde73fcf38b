// The history of the active sheet: opening it, and adding, finding and deleting its lines.
#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"
#include "drawing/history_sheet.h"

namespace tarvelo {

// Empty when it cannot be read; the user is then told, once, how to allow that.
Text ActiveSheet_CodeName(Session& session);
void ActiveSheet_CellClear(Session& session, Cell cell);

enum class IfMissing { kLeave, kCreate };

// Sets SheetCodeName, HistSheetName and HistLastRow for the active sheet. Nothing when it has no
// history, which counts as an empty one. A failure is handed on, with HistLastRow at 1.
std::optional<Rireki_Sheet> OpenHistory(Session& session, IfMissing if_missing);
// The same, but a failure too counts as an empty history.
std::optional<Rireki_Sheet> Rireki_Sheet_Open(Session& session, IfMissing if_missing);

// The sheet that HistSheetName names, without counting it; fails when there is none.
Rireki_Sheet OpenedHistory(Session& session);
// The first row, up to HistLastRow, of the line with this shape name; 0 when there is none.
int32_t Rireki_Row_Find(Session& session, TextView group);

// Appends the line to the active sheet's history. When this fails, no row has been written.
void Rireki_Line_Add(Session& session, Rireki_Row line);

enum class AnchorText { kClear, kKeep };

// Takes a line and its label off the active sheet, and its row out of the opened history. Of
// several lines that were read together, erase the lowest first.
void EraseLine(Session& session, const Rireki_Sheet& history, const Rireki_Row& line,
               AnchorText anchor);
// These open the history first. The first shows a failure; the second ends silently on one.
void DeleteLatestLine(Session& session);
// Asks for the chart range, and stores it.
void Kouteihyo_Hani_Input(Session& session);

}  // namespace tarvelo
