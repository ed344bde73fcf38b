// Building a chart sheet: its date header, ruled lines and holidays.
#pragma once

#include "sheets/chart_plan.h"

namespace tarvelo {

class Session;

inline constexpr SheetSize kSheetBefore2007{65'536, 256};
inline constexpr SheetSize kSheetFrom2007{1'048'576, 16'384};

SheetSize SizeOfNewSheet(Session& session);

// Builds a chart from the stored settings and asks for its name. Settings that cannot make a chart,
// and any failure, are answered with a message.
void NetworkSheet_Creat(Session& session);

}  // namespace tarvelo
