// The layer list file in the data folder: one layer a line, as a flag, a comma and the name.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

class Session;

struct LayerListLine {
  static constexpr char16_t kShown = u'1';
  static constexpr char16_t Flag(bool shown) { return shown ? kShown : u'0'; }

  // Any digit but 0 means shown; nothing for a flag that is no digit.
  std::optional<bool> Shown() const;

  char16_t flag = kShown;
  // May be empty and may hold commas.
  Text name;
};

bool LayerFileExists(Session& session);

// The layers in file order; lines of any other form are skipped. A missing file is first created
// with the five default layers.
std::vector<LayerListLine> ReadLayerFile(Session& session);
// Lines of any other form stay where they were among the layers.
void WriteLayerFile(Session& session, std::span<const LayerListLine> layers);
// Makes the changes from the layers `opened` to `now` to the file as it is, so that what another
// program wrote meanwhile stays, and writes nothing where they change no line. Where the two are
// the same the file is not read either. A missing file is written whole.
void SaveLayerChanges(Session& session, std::span<const LayerListLine> opened,
                      std::span<const LayerListLine> now);
// Adds a shown layer at the end.
void AppendToLayerFile(Session& session, TextView name);

}  // namespace tarvelo
