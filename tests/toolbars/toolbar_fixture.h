// The add-in with three presets, and its toolbar in either style.
#pragma once

#include "attributes/attributes_fixture.h"
#include "support/call.h"
#include "support/user.h"
#include "toolbars/full_toolbar.h"
#include "toolbars/mini_toolbar.h"
#include "toolbars/tab_toolbar.h"

namespace tarvelo::test {

enum class Style { kFull, kTabs };

class ToolbarFixture : public AttributesFixture {
 protected:
  // The presets are red, green and blue, of the weights 1, 2 and 3. The last is the current one.
  explicit ToolbarFixture(int excel_version = 16) : AttributesFixture(excel_version) {
    PutDataFile(kPresetFile, Lines({Preset(u"赤", u"FF", u"1"), Preset(u"緑", u"FF00", u"2"),
                                    Preset(u"青", u"FF0000", u"3")}));
    BaseSet_fMida(session, 1);
  }

  static Text Preset(TextView name, TextView color, TextView weight) {
    return PresetLine({{1, name}, {2, color}, {10, weight}, {48, u"画層2"}});
  }

  void Start(Style style = Style::kFull) {
    BaseSet_TBS(session, style == Style::kTabs);
    Call(session, "RGMenuListSetting.ArrowListMenuSetting");
  }

  Toolbar& Bar() { return ToolbarInUse(session); }
  ToolBarForm1& Full() { return session.The<ToolBarForm1>(); }
  ToolBarForm& Tabbed() { return session.The<ToolBarForm>(); }
  ToolBarForm_mini& Mini() { return session.The<ToolBarForm_mini>(); }

  // Brings the control's tab to the front, if it is on one.
  template <class T>
  T& Shown(T& control) {
    if (control.Container() != nullptr) Tabbed().SSTab1.SetCurrent(control.Page());
    return control;
  }

  Text Stored(const SettingKey& key) { return ReadSetting(session, key); }
  bool ChangedByHand() {
    return Stored(keys::ChangeZokusei) == u"-1" && Bar().Combo1.Value() == u"任意";
  }
};

class EitherStyle : public ToolbarFixture, public testing::WithParamInterface<Style> {
 protected:
  void Start() { ToolbarFixture::Start(GetParam()); }
};

#define IN_BOTH_STYLES(suite)                                                    \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Style::kFull, Style::kTabs), \
                           [](const auto& test) { return test.index == 0 ? "Full" : "Tabs"; })

}  // namespace tarvelo::test
