// Keeping the settings that a preset is about to replace, and giving them back.
#include "settings_dialogs/settings_in_use.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/zokusei_settings.h"
#include "runtime/convert.h"
#include "settings_dialogs/field_checks.h"
#include "toolbars/refreshers.h"

namespace tarvelo {

// Every key is kept as its text stands, so that nothing is converted on the way back.
SettingsInUse::SettingsInUse(Session& session) {
  for (const ZokuseiField field : SettingFields()) {
    kept_.push_back({KeyOfField(field), ReadSetting(session, KeyOfField(field))});
  }
  for (const SettingKey& key : {keys::ChangeZokusei, keys::ZokuseiIndex}) {
    kept_.push_back({key, ReadSetting(session, key)});
  }
}

void SettingsInUse::FollowDeletion(int index) {
  const std::optional<int32_t> preset = Preset();
  if (!preset || *preset < index) return;
  if (*preset == index) {
    ValueOf(keys::ChangeZokusei) = ToText(kPresetChanged);
  } else {
    ValueOf(keys::ZokuseiIndex) = ToText(*preset - 1);
  }
}

void SettingsInUse::FollowExchange(int first, int second) {
  const std::optional<int32_t> preset = Preset();
  if (preset == first) ValueOf(keys::ZokuseiIndex) = ToText(second);
  if (preset == second) ValueOf(keys::ZokuseiIndex) = ToText(first);
}

void SettingsInUse::Keep(const SettingKey& key, TextView value) { ValueOf(key) = value; }

// Stored as they stand, without the writers, which could answer a value with a dialog.
void SettingsInUse::PutBack(Session& session) const {
  for (const Kept& each : kept_) SaveSetting(session, each.key, each.value);
  ToolBar_RefreshAll(session);
  PaintTextColor(session, HexText_ToLong(ReadSetting(session, keys::FONT_COLOR)));
}

Text& SettingsInUse::ValueOf(const SettingKey& key) {
  const auto same = [&](const Kept& each) {
    return each.key.section == key.section && each.key.name == key.name;
  };
  return std::ranges::find_if(kept_, same)->value;
}

std::optional<int32_t> SettingsInUse::Preset() {
  if (WholeNumber(ValueOf(keys::ChangeZokusei)) == kPresetChanged) return std::nullopt;
  return WholeNumber(ValueOf(keys::ZokuseiIndex));
}

}  // namespace tarvelo
