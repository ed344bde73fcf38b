// Dates as text. Callers outside the runtime use runtime/convert.h.
#pragma once

#include <optional>

#include "runtime/date.h"
#include "runtime/text.h"

namespace tarvelo {

std::optional<Date> ParseDate(TextView text, std::optional<int> current_year);

// yyyy/MM/dd, followed by H:mm:ss unless it is midnight.
Text FormatDate(Date date);

}  // namespace tarvelo
