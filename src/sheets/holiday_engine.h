// Marking the holidays among the date columns of a new sheet.
#pragma once

#include "sheets/chart_plan.h"

namespace tarvelo {

class Session;
namespace excel {
class Sheet;
}

// Fills each holiday from the date row to the last chart row, and adds its flag and name. The sheet
// must be active. The first failure, such as a date cell without a date, ends the marking.
void Holiday_Color_Set(Session& session, const excel::Sheet& sheet, const ChartGeometry& chart);

}  // namespace tarvelo
