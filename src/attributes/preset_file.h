// The preset file in the data folder: one ZokuseiRecord a line, below a header of comments.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/zokusei_record.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;

// One record for each data line, damaged or not, so that a position is always a preset index.
using PresetTable = std::vector<ZokuseiRecord>;

// A line that begins with it is a comment.
inline constexpr TextView kPresetCommentSign = u"#";

// The name under which a preset is listed: kNoItems for a line without any field.
Text PresetName(const ZokuseiRecord& preset);

// The presets as the settings form holds them while it is open, and the row that it hands to the
// editor. Reached with session.The<LoadedPresets>().
struct LoadedPresets {
  PresetTable ZokuseiTable;
  size_t ZokuseiEditRow = 0;
};

Text PresetFilePath(Session& session);
bool PresetFileExists(Session& session);
// Creates a missing file: from the presets of an earlier version if there are any, or else with
// the built-in ones.
void EnsurePresetFile(Session& session);

// Fails when the file is missing or cannot be read.
PresetTable ReadPresetFile(Session& session);
// Replaces the file with the header and these presets.
void WritePresetFile(Session& session, std::span<const ZokuseiRecord> presets);
// The file's lines once the change from the presets `opened` to `now` is made to the file as it
// is, so that what another program wrote meanwhile stays; nothing where that changes no line. A
// missing file gets the header and `now`. Fails, naming the file, when it cannot be read.
std::optional<std::vector<Text>> PresetLinesWithChanges(Session& session,
                                                        std::span<const ZokuseiRecord> opened,
                                                        std::span<const ZokuseiRecord> now);
// Replaces the file with these lines.
void WritePresetLines(Session& session, std::span<const Text> lines);
// A missing file is created with this one line.
void AppendToPresetFile(Session& session, const ZokuseiRecord& preset);

// Replaces the file with the built-in presets and tells the user.
void Zokusei_WriteDefaults(Session& session);
// Turns the old palette numbers of a file that is not marked as converted into colours.
void Zokusei_ColorCodeConvert(Session& session);

bool HoldsLayer(const ZokuseiRecord& preset, TextView layer);
// Renames a layer in every preset, in the file and in the loaded table alike.
void Zokusei_LayerRename(Session& session, TextView old_name, TextView new_name);

}  // namespace tarvelo
