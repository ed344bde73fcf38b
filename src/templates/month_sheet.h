// The month safety schedule: its layout and its builder.
#pragma once

#include <span>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// Takes one text for each month_field, and the goals as one line.
void Hinagata_Month_Creat(Session& session, std::span<const Text> fields, TextView goals);

}  // namespace tarvelo
