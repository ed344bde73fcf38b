// Numbers as text. Callers outside the runtime use runtime/convert.h.
#pragma once

#include <optional>

#include "runtime/text.h"

namespace tarvelo {

// The number that the whole text spells; infinite when it is too large for a double.
std::optional<double> ParseNumber(TextView text);

// Plain digits while they fit into `digits` places, and the form 1.5E+20 beyond.
Text FormatNumber(double value, int digits);

}  // namespace tarvelo
