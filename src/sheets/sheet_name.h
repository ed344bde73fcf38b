// Naming a new chart sheet, and renaming one.
#pragma once

#include "excel/geometry.h"

namespace tarvelo {

class Session;

// Asks for the active sheet's name, creates its history sheet and records the chart range there.
void SheetName_Input(Session& session, const excel::Area& chart_range);

// Asks for a new name for the active sheet. Its history goes by the code name, and so stays with
// it.
void Kouteihyo_Sheet_Rename(Session& session);

}  // namespace tarvelo
