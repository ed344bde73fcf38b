// Showing a stored index among a fixed number of choices.
#pragma once

#include "core/settings.h"
#include "forms/lists.h"

namespace tarvelo {

// The key's default stands in for a stored value that is no index below `count`.
int StoredIndex(Session& session, const SettingKey& key, int count);
void ShowStoredChoice(Session& session, const SettingKey& key, forms::ComboBox& list);

}  // namespace tarvelo
