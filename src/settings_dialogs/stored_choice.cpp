// Showing a stored index among a fixed number of choices.
#include "settings_dialogs/stored_choice.h"

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {

int StoredIndex(Session& session, const SettingKey& key, int count) {
  int index = forms::kNoItem;
  CarryOn([&] { index = ToInt32(ReadSetting(session, key)); });
  return index >= 0 && index < count ? index : ToInt32(key.fallback);
}

void ShowStoredChoice(Session& session, const SettingKey& key, forms::ComboBox& list) {
  list.SetIndex(StoredIndex(session, key, list.Count()));
}

}  // namespace tarvelo
