// The week safety schedule, which covers two weeks: its layout and its builder.
#pragma once

#include <span>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// Takes one text for each week_field, and each week's goals, one to a line.
void Hinagata_Week_Creat(Session& session, std::span<const Text> fields, TextView first_goals,
                         TextView second_goals);

}  // namespace tarvelo
