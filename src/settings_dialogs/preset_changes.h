// Storing a change of the preset list. A function key holds its preset by position, so the two
// files change together.
#pragma once

#include <cstddef>

#include "attributes/preset_file.h"

namespace tarvelo {

class Session;

// Each says whether it has succeeded. If not, the user has been told and both files are as before.
bool NetWork_ZokuseiListSave(Session& session, const PresetTable& presets);
bool DeletePreset(Session& session, PresetTable presets, size_t index);
bool ExchangePresets(Session& session, PresetTable presets, size_t first, size_t second);
// Also frees every key.
bool RestoreBuiltInPresets(Session& session);

bool IsAnyKeyAssigned(Session& session);

}  // namespace tarvelo
