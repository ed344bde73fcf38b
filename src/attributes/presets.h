// Making a preset the current settings, and the current settings a preset.
#pragma once

#include <cstdint>

#include "attributes/preset_file.h"
#include "core/zokusei_record.h"

namespace tarvelo {

class Session;

// The presets for a list to show; the file is created if it is missing. Never fails: the table is
// empty when the file holds no preset or cannot be read.
PresetTable Zokusei_ListLoad(Session& session);

// Makes sure that the file exists and applies the preset with this index, if there is one.
void Zokusei_Load(Session& session, int32_t index, bool only_ensure_file = false);
// The same under the toolbar guard, so that no handler and no dialog answers the new values.
void LoadPresetQuietly(Session& session, int32_t index);

// Whether applying a preset also makes its layer the current one.
bool PresetsCarryLayer(Session& session);

// Writes a preset, or a drawn line's attribute string, into the settings. A record that is damaged
// or ends in the middle of a group of fields fails there; what was written before stays.
void Zokusei_Apply(Session& session, const ZokuseiRecord& preset);

// The record with exactly the fields of the current layout. A field that it lacks gets what
// applying the record would give its setting, or else that setting's default.
ZokuseiRecord CompletedPreset(const ZokuseiRecord& preset);

// Asks for a name and appends the current settings to the file.
void Zokusei_Register(Session& session);

// Each says whether the file can hold it, and tells the user which character is in the way if not.
bool AcceptPresetName(Session& session, TextView name);
bool AcceptPresetValue(Session& session, TextView value);
bool AcceptPresetValues(Session& session, const ZokuseiRecord& preset);

}  // namespace tarvelo
