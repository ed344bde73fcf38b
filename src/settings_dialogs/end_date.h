// The last day of a new chart, and the dialog that asks for it.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/date.h"

namespace tarvelo {

namespace forms {
class Display;
}

// Nothing when that day would lie outside the calendar.
std::optional<Date> LastDay(Date start, int32_t day_count);

// Asks until the answer is a date. Nothing when the user gives up or takes over `present`.
std::optional<Date> AskEndDate(forms::Display& display, std::optional<Date> present, Date today);

}  // namespace tarvelo
