// Listing, applying and registering presets.
#include "attributes/presets.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/zokusei_settings.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;

constexpr TextView kComma = u",";

// The fields that were added last, in the groups in which they came.
struct FieldGroup {
  ZokuseiField first;
  ZokuseiField last;
};
constexpr FieldGroup kLateGroups[] = {
    {kShowShadow, kShadowTrans}, {kTbxw, kTbxw}, {kBackColor, kBackColor}, {kKouteiDumy, kKD}};

// With these, a record that ends before those fields looks as it did when it was made.
struct StandIn {
  ZokuseiField field;
  TextView value;
};
constexpr StandIn kStandIns[] = {{kShowShadow, u"0"},
                                 {kTbxw, u"0.75"},
                                 {kBackColor, u"FFFFFF"},
                                 {kKouteiDumy, u"0"},
                                 {kKD, u"0"}};

void ApplyFields(Session& session, const ZokuseiRecord& preset, ZokuseiField first,
                 ZokuseiField last) {
  for (const ZokuseiField field : SettingFields(first, last)) {
    SaveFieldSetting(session, field, preset.Get(field));
  }
}

void ApplyLine(Session& session, const ZokuseiRecord& preset) {
  ApplyFields(session, preset, kColorIndex, kColorIndex);
  session.services.toolbar.PaintLineColor(HexText_ToLong(preset.Get(kColorIndex)));
  ApplyFields(session, preset, kRLine, kArrowEndHeadStyle);
  if (preset.Has(kFinishKakudo)) {
    ApplyFields(session, preset, kFinishKakudo, kLineYohaku);
  } else {
    // The oldest layout has one angle for both ends, and no margin.
    SaveFieldSetting(session, kFinishKakudo, preset.Get(kKakudo));
    SaveFieldSetting(session, kLineYohaku, u"0");
  }
}

void ApplyLabel(Session& session, const ZokuseiRecord& preset) {
  ApplyFields(session, preset, kCellOrTbox, kFontColor);
  session.services.toolbar.PaintTextColor(HexText_ToLong(preset.Get(kFontColor)));
  ApplyFields(session, preset, kFontBold, kMojiFontSize);
}

void ApplyLateGroups(Session& session, const ZokuseiRecord& preset, bool redrawing) {
  for (const FieldGroup& group : kLateGroups) {
    if (preset.Has(group.first)) ApplyFields(session, preset, group.first, group.last);
  }
  for (const auto& [field, value] : kStandIns) {
    // A moved line says nothing about the look that the user has chosen for the next one, but it
    // must not be drawn with a dummy line.
    if (redrawing && field != kKouteiDumy) continue;
    if (!preset.Has(field)) SaveFieldSetting(session, field, value);
  }
}

// Everything but the name. A setting that cannot be read counts as its default.
ZokuseiRecord CurrentSettings(Session& session) {
  ZokuseiRecord preset;
  for (const ZokuseiField field : SettingFields()) {
    preset.Set(field, KeyOfField(field).fallback);
    CarryOn([&] { preset.Set(field, ReadFieldSetting(session, field)); });
  }
  preset.SetWhole(kFixedFlag, StoredFlag(true));
  CarryOn([&] { preset.Set(kLayer, session.services.toolbar.CurrentLayer()); });
  return preset;
}

// Empty when the user gives up.
Text AskPresetName(Session& session) {
  while (true) {
    Text name =
        session.display.InputBox(u"登録名を入れて下さい。", u"ライン属性登録").value_or(u"");
    if (AcceptPresetName(session, name)) return name;
  }
}

bool Refuse(Session& session, TextView character) {
  session.display.Message(u"「" + character + u"」の文字は使用出来ません。", u"注意");
  return false;
}

}  // namespace

PresetTable Zokusei_ListLoad(Session& session) {
  CarryOn([&] {
    if (!PresetFileExists(session)) Zokusei_Load(session, 0, /*only_ensure_file=*/true);
  });
  PresetTable presets;
  CarryOn([&] { presets = ReadPresetFile(session); });
  return presets;
}

void Zokusei_Load(Session& session, int32_t index, bool only_ensure_file) {
  session.NowMode = kModeMirrorOnly;
  EnsurePresetFile(session);
  if (only_ensure_file) return;
  if (index >= 0) {
    const PresetTable presets = ReadPresetFile(session);
    if (index < std::ssize(presets)) Zokusei_Apply(session, presets[static_cast<size_t>(index)]);
  }
  session.NowMode.clear();
}

void LoadPresetQuietly(Session& session, int32_t index) {
  const ToolbarGuard guard{session};
  Zokusei_Load(session, index);
}

bool PresetsCarryLayer(Session& session) { return LineGet_ILayer(session) == 1; }

void Zokusei_Apply(Session& session, const ZokuseiRecord& preset) {
  const bool redrawing = BaseGet_ReDrawMSG(session) == kRedrawMoving;
  ApplyLine(session, preset);
  if (!preset.Has(kSinCurveHeight)) return;
  ApplyFields(session, preset, kSinCurveHeight, kSinBunkatu);
  if (!redrawing) ApplyLabel(session, preset);
  if (preset.Has(kLayer) && PresetsCarryLayer(session)) {
    ApplyFields(session, preset, kLayer, kLayer);
  }
  if (preset.Has(kFontFill)) ApplyFields(session, preset, kFontFill, kFontFill);
  ApplyLateGroups(session, preset, redrawing);
}

ZokuseiRecord CompletedPreset(const ZokuseiRecord& preset) {
  ZokuseiRecord whole;
  for (const ZokuseiField field : SettingFields()) whole.Set(field, KeyOfField(field).fallback);
  for (const auto& [field, value] : kStandIns) whole.Set(field, value);
  if (preset.Has(kKakudo)) whole.Set(kFinishKakudo, preset.Get(kKakudo));
  whole.Set(kName, PresetName(preset));
  for (const ZokuseiField field : ZokuseiFields(kFirstZokuseiValue, kLastZokuseiField)) {
    if (preset.Has(field)) whole.Set(field, preset.Get(field));
  }
  return whole;
}

void Zokusei_Register(Session& session) {
  ZokuseiRecord preset = CurrentSettings(session);
  if (!AcceptPresetValues(session, preset)) return;
  preset.Set(kName, AskPresetName(session));
  if (preset.Get(kName).empty()) return;
  if (const auto failure = CarryOn([&] { AppendToPresetFile(session, preset); })) {
    session.display.Message(NamingTheFile(u"データが保存出来ません。", failure), u"エラー");
    return;
  }
  CarryOn([&] { session.services.toolbar.ZokuseiCombo_Load(/*select_last=*/true); });
}

bool AcceptPresetName(Session& session, TextView name) {
  if (!AcceptPresetValue(session, name)) return false;
  return !name.starts_with(kPresetCommentSign) || Refuse(session, kPresetCommentSign);
}

bool AcceptPresetValue(Session& session, TextView value) {
  if (Contains(value, kComma)) return Refuse(session, kComma);
  return forms::AcceptsAsOneLine(session.display, value);
}

bool AcceptPresetValues(Session& session, const ZokuseiRecord& preset) {
  return std::ranges::all_of(SettingFields(), [&](ZokuseiField field) {
    return AcceptPresetValue(session, preset.Get(field));
  });
}

}  // namespace tarvelo
