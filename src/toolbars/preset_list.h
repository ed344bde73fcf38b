// The list of presets on the toolbar in use. A position in it is always a preset's index.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace tarvelo {

class Session;

// The entry behind the presets that stands for settings made by hand.
inline constexpr TextView kByHandEntry = u"任意";

// What a list of presets shows; the cell menu has one too.
struct PresetChoices {
  std::vector<Text> names;
  // From 0, or -1 for none.
  int chosen = -1;
};
PresetChoices CurrentPresetChoices(Session& session);

// Fills the list, and stores the position that it selects. With `select_last`, for a preset that
// has just been registered, it selects that one and stores nothing.
void ZokuseiCombo_Load(Session& session, bool select_last = false);
// Notes that the settings no longer are those of a preset, and shows that in the list.
void MarkChangedByHand(Session& session);
// Makes the selected preset the current settings.
void Zokusei_Combo_Apply(Session& session);

// -1 while nothing is selected.
int SelectedPresetIndex(Session& session);
// Selects an entry as the user would, so that a change applies it. Nothing happens for a position
// that the list does not have.
void SelectPreset(Session& session, int index);

}  // namespace tarvelo
