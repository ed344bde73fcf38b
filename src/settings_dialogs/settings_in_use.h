// The settings that applying a preset replaces, kept so that they can be given back, together with
// the preset that the toolbar showed for them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/settings.h"

namespace tarvelo {

class Session;

class SettingsInUse {
 public:
  explicit SettingsInUse(Session& session);

  // The preset that the toolbar showed moves with the list, and is gone once deleted: the settings
  // are then shown as made by hand.
  void FollowDeletion(int index);
  void FollowExchange(int first, int second);
  // The user has stored this since, and means to keep it.
  void Keep(const SettingKey& key, TextView value);

  // Stores them again and shows them on the toolbar.
  void PutBack(Session& session) const;

 private:
  struct Kept {
    SettingKey key;
    Text value;
  };

  Text& ValueOf(const SettingKey& key);
  // Nothing when the settings were made by hand.
  std::optional<int32_t> Preset();

  std::vector<Kept> kept_;
};

}  // namespace tarvelo
