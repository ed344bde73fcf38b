// The calendar dialog's colour and hatch controls, which store every change at once.
#include "core/session.h"
#include "runtime/convert.h"
#include "sheets/holiday_dialog.h"

namespace tarvelo {
namespace {

// Ties the colour buttons, hatch options and release button of each kind to its setting keys.
// ConnectLook sets the handlers, and BUTTON_Color_Setting shows the stored look. A click on a
// colour button goes through ReleaseOrPickColor, which settles the colour, shows it and saves it,
// with a negative colour standing for a released one. While HolidayLoading is set, a button's
// value can change without a question or a save.
void ShowColor(forms::CheckBox& button, forms::Color color) {
  // A negative number is no colour to paint with, so the button gets the normal button face and a
  // caption instead.
  const bool released = color < 0;
  button.SetCaption(released ? u"解除" : u"");
  button.SetBackColor(released ? forms::kButtonFace : color);
}

}  // namespace

TextView HolidayColor_SETTING::NameOf(HolidayKind kind) {
  // Indexed by the enum value. A new kind needs a name here and its options in PatternsOf, both at
  // the same position.
  constexpr TextView kNames[] = {u"土曜日", u"日曜日", u"祝祭日", u"特別休暇"};
  return kNames[static_cast<size_t>(kind)];
}

HolidayColor_SETTING::Options& HolidayColor_SETTING::PatternsOf(HolidayKind kind) {
  // The array is temporary, but it holds pointers to members, so the returned reference stays
  // valid.
  return *std::array{&Option1, &Option2, &Option3, &Option4}[static_cast<size_t>(kind)];
}

void HolidayColor_SETTING::ConnectLook(HolidayKind kind) {
  const int number = NumberOf(kind);
  HCellColor[number].on_click = [this, kind] { HCellColor_Click(kind); };
  HAmiColor[number].on_click = [this, kind] { HAmiColor_Click(kind); };
  Command6[number].on_click = [this, kind] { Command6_Click(kind); };
  for (int pattern = 1; pattern <= kPatternCount; ++pattern) {
    PatternsOf(kind)[pattern].on_click = [this, kind, pattern] {
      SaveSetting(session_, KeysOf(kind).pattern, ToText(pattern));
    };
  }
}

void HolidayColor_SETTING::BUTTON_Color_Setting(HolidayKind kind) {
  const HolidayLook look = ReadHolidayLook(session_, kind);
  const auto set = [](forms::CheckBox& button, forms::Color color) {
    button.SetValue(color < 0);
    ShowColor(button, color);
  };
  set(HCellColor[NumberOf(kind)], look.cell_color);
  set(HAmiColor[NumberOf(kind)], look.pattern_color);
  PatternsOf(kind)[look.pattern].SetValue(true);
}

void HolidayColor_SETTING::KOMENTO_SHOW(HolidayKind kind) {
  // The cell colour alone decides this; releasing the hatch colour changes neither the comment nor
  // Furikae.
  const bool released = HCellColor[NumberOf(kind)].Value();
  KOMENTO[NumberOf(kind)].SetCaption(released ? u"休日設定解除" : u"");
  if (kind == HolidayKind::kPublic) Furikae.SetEnabled(!released);
}

void HolidayColor_SETTING::HCellColor_Click(HolidayKind kind) {
  ReleaseOrPickColor(HCellColor[NumberOf(kind)], KeysOf(kind).cell_color);
  // This must come last: cancelling the colour choice puts the button down again, and the comment
  // has to follow its final value.
  KOMENTO_SHOW(kind);
}

void HolidayColor_SETTING::HAmiColor_Click(HolidayKind kind) {
  ReleaseOrPickColor(HAmiColor[NumberOf(kind)], KeysOf(kind).pattern_color);
}

// Going down releases the colour. Coming up asks for one, starting from the key's default.
void HolidayColor_SETTING::ReleaseOrPickColor(forms::CheckBox& button, const SettingKey& key) {
  if (HolidayLoading) return;
  const std::optional<forms::Color> color =
      button.Value() ? kReleasedColor : GetDisplay().PickColor(ToInt32(key.fallback));
  // The button came up from the released state, so a cancelled choice puts it back down.
  if (!color) return button.SetValue(true);
  ShowColor(button, *color);
  SaveSetting(session_, key, ToText(*color));
}

void HolidayColor_SETTING::Command6_Click(HolidayKind kind) {
  forms::CheckBox& button = HCellColor[NumberOf(kind)];
  if (button.Value()) {
    GetDisplay().Message(NameOf(kind) + u" の休日設定は解除されています。", u"");
  } else {
    // Nothing is stored here. The release relies on the button's click handler running when its
    // value changes.
    button.SetValue(true);
  }
}

}  // namespace tarvelo
