// Filling the toolbar's preset list, and applying what is chosen in it.
#include "toolbars/preset_list.h"

#include <algorithm>

#include "attributes/presets.h"
#include "core/folders.h"
#include "core/settings.h"
#include "toolbars/refreshers.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

// Builds the names and the selection of the preset list, fills the combo box with them and turns a
// choice in it into the current settings. The stored index and the changed-by-hand flag decide
// together what is selected, and the flag adds one entry behind the presets. Filling runs under
// the toolbar guard, while SelectPreset leaves the guard out so that its change acts like the
// user's.
PresetChoices PresetsWithLastChosen(Session& session) {
  PresetChoices choices;
  for (const ZokuseiRecord& preset : Zokusei_ListLoad(session)) {
    choices.names.push_back(PresetName(preset));
    // Counting starts at -1 and so ends on the last name: three presets give 2, none leaves -1.
    ++choices.chosen;
  }
  return choices;
}

}  // namespace

PresetChoices CurrentPresetChoices(Session& session) {
  PresetChoices choices = PresetsWithLastChosen(session);
  const bool by_hand = BaseGet_ChangeZokusei(session) == kPresetChanged;
  // Without presets the entry is added as well, so the list is never empty.
  if (by_hand || choices.names.empty()) {
    choices.names.emplace_back(kByHandEntry);
    ++choices.chosen;
  }
  if (!by_hand) {
    // At this point chosen is the last position, which makes it the upper bound: with three
    // presets a stored 7 becomes 2.
    choices.chosen = std::clamp<int>(BaseGet_ZokuseiIndex(session), forms::kNoItem, choices.chosen);
  }
  return choices;
}

void ZokuseiCombo_Load(Session& session, bool select_last) {
  const PresetChoices choices =
      select_last ? PresetsWithLastChosen(session) : CurrentPresetChoices(session);
  const ToolbarGuard guard{session};
  forms::ComboBox& list = ToolbarInUse(session).Combo1;
  // The list may be open, with the user going through it by key.
  if (list.Items() != choices.names) list.SetItems(choices.names);
  list.SetIndex(choices.chosen);
  if (select_last || choices.chosen == forms::kNoItem) return;
  BaseSet_ZokuseiIndex(session, choices.chosen);
}

// The list is read without a word, so a missing data folder is told here.
void MarkChangedByHand(Session& session) {
  BaseSet_ChangeZokusei(session, kPresetChanged);
  DataFolder_Check(session);
  ZokuseiCombo_Load(session);
}

void Zokusei_Combo_Apply(Session& session) {
  const ToolbarGuard guard{session};
  const forms::ComboBox& list = ToolbarInUse(session).Combo1;
  const int index = list.Index();
  // This entry has no preset to load, so only its position is stored and the flag stays as it is.
  if (list.Value() == kByHandEntry) return BaseSet_ZokuseiIndex(session, index);
  Zokusei_Load(session, index);
  BaseSet_ZokuseiIndex(session, index);
  // Index and flag must both be stored before the refresh, which reads them to fill this list
  // again. With the flag still set it would select the entry for settings made by hand.
  BaseSet_ChangeZokusei(session, 0);
  ToolBar_RefreshAll(session);
}

int SelectedPresetIndex(Session& session) { return ToolbarInUse(session).Combo1.Index(); }

void SelectPreset(Session& session, int index) {
  forms::ComboBox& list = ToolbarInUse(session).Combo1;
  if (index >= 0 && index < list.Count()) list.SetIndex(index);
}

}  // namespace tarvelo
