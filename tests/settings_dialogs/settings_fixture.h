// The settings form with a few presets behind it.
#pragma once

#include "attributes/attributes_fixture.h"
#include "settings_dialogs/settings_form.h"
#include "support/user.h"

namespace tarvelo::test {

// Its line is as thick as the preset's name says, from "1" on.
inline Text NumberedPreset(TextView number) { return PresetLine({{1, number}, {10, number}}); }

class SettingsFixture : public AttributesFixture {
 protected:
  explicit SettingsFixture(int excel_version = 16) : AttributesFixture(excel_version) {
    PutPresets(
        {NumberedPreset(u"1"), NumberedPreset(u"2"), NumberedPreset(u"3"), NumberedPreset(u"4")});
  }

  void PutPresets(std::initializer_list<TextView> lines) { PutDataFile(kPresetFile, Lines(lines)); }

  void Open(NetWork::Page page) {
    form.Unload();
    form.Show();
    user::Choose(form.SSTab, page);
  }

  // The messages since the last call.
  std::vector<forms::MessageRequest> Told() { return std::exchange(display.messages, {}); }

  NetWork& form = session.The<NetWork>();
};

}  // namespace tarvelo::test
