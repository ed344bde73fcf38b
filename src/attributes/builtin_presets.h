// The 42 presets that a new installation starts with.
#pragma once

#include <vector>

#include "core/zokusei_record.h"

namespace tarvelo {

// Later versions of Excel draw double circles and text boxes differently, so a few sizes depend on
// its major version.
std::vector<ZokuseiRecord> BuiltInPresets(int excel_version);

}  // namespace tarvelo
