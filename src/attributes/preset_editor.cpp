// What the preset editor does: filling, greying out, the dialogs it opens, and saving.
#include "attributes/preset_editor.h"

#include <algorithm>

#include "attributes/layer_file.h"
#include "attributes/layers.h"
#include "attributes/preset_fields.h"
#include "attributes/presets.h"
#include "attributes/text_box_fields.h"
#include "core/helpers.h"
#include "core/services.h"
#include "core/session.h"
#include "core/zokusei_settings.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;

// The fields that are greyed out while a check box is not ticked. kShadowDate stands for the
// shadow button. The rules do not combine: the last one that ran decides.
std::vector<ZokuseiField> FieldsGovernedBy(ZokuseiField check_box) {
  switch (check_box) {
    case kArrow:
      return ZokuseiFields(kArrowStartLength, kArrowEndHeadStyle);
    case kStartJoint:
      return {kStartHalfJoint};
    case kEndJoint:
      return {kEndHalfJoint};
    case kCellOrTbox:
      return {kWakuUmu,         kWakuColor, kWakuSenshu, kWakuSenhonsuu, kTboxOffsetValue,
              kMojiIchiSaiteki, kFontFill,  kShowShadow, kShadowDate,    kTbxw,
              kBackColor};
    case kWakuUmu:
      return {kWakuColor, kWakuSenshu, kWakuSenhonsuu, kTbxw};
    case kShowShadow:
      return {kShadowDate};
    case kKouteiDumy:
      return {kKD};
    default:
      return {};
  }
}

constexpr ZokuseiField kRulesAtOpening[] = {kArrow,   kStartJoint, kEndJoint,
                                            kWakuUmu, kShowShadow, kKouteiDumy};

}  // namespace

Zksi_CHG::Zksi_CHG(Session& session) : Form(session.display, u"Zksi_CHG"), session_(session) {}

void Zksi_CHG::LayerList() {
  std::vector<Text> shown;
  for (LayerListLine& layer : ReadLayerFile(session_)) {
    if (layer.flag == LayerListLine::kShown) shown.push_back(std::move(layer.name));
  }
  LayerBox().SetItems(shown);
}

void Zksi_CHG::Design() {
  LayOut();
  for (const auto& [field, control] : fields_) Connect(field, *control);
  LayerBox().on_got_focus = [this] { LayerBox().DropDown(); };
  LayerBox().on_validate = [this] {
    GetDisplay().Attempt([this] { F48_Validate(); });
    return true;
  };
  SetDefaultButton(Command1);
  SetCancelButton(Command2);
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Unload(); };
  Command3.on_click = [this] { Command3_Click(); };
  Command4.on_click = [this] { Command4_Click(); };
}

void Zksi_CHG::Connect(ZokuseiField field, forms::Control& control) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
    box->on_validate = [this, field, box] {
      const auto complaint = CheckTypedValue(field, box->Value());
      if (complaint) GetDisplay().Message(complaint->text, complaint->title);
      return !complaint;
    };
  } else if (auto* slider = dynamic_cast<forms::Slider*>(&control)) {
    slider->on_change = [this, field] { unshown_.erase(field); };
  } else if (control.GetKind() == forms::Kind::kButton) {
    control.on_click = [this, field] { ChooseColor(field); };
  } else {
    control.on_click = [this, field] {
      unshown_.erase(field);
      ApplyRule(field);
    };
  }
  if (EnterLeavesField(field)) LeaveWithEnter(control);
}

void Zksi_CHG::OnLoad() {
  ListScreenFonts(session_, ControlOf<forms::ComboBox>(kFontName));
  // The preset can be edited without a list of layers to choose from.
  GetDisplay().Attempt([this] { LayerList(); });
  Fill();
}

void Zksi_CHG::Fill() {
  opened_ = CompletedPreset(EditedRow());
  unshown_.clear();
  for (const auto& [field, control] : fields_) {
    if (!ShowFieldValue(*control, field, opened_.Get(field))) unshown_.insert(field);
  }
  for (const ZokuseiField check_box : kRulesAtOpening) ApplyRule(check_box);
}

void Zksi_CHG::ApplyRule(ZokuseiField check_box) {
  for (const ZokuseiField field : FieldsGovernedBy(check_box)) {
    Enable(field, ControlOf<forms::CheckBox>(check_box).Value());
  }
}

void Zksi_CHG::Enable(ZokuseiField field, bool enabled) {
  (field == kShadowDate ? Command3 : *fields_.at(field)).SetEnabled(enabled);
  const auto [first, last] = labels_.equal_range(field);
  for (auto label = first; label != last; ++label) label->second->SetEnabled(enabled);
}

void Zksi_CHG::ChooseColor(ZokuseiField field) {
  if (const auto color = GetDisplay().PickColor(HexText_ToLong(opened_.Get(field)))) {
    fields_.at(field)->SetBackColor(*color);
    unshown_.erase(field);
  }
}

// The shadow dialog edits the current settings, so it is lent the preset's for the time.
void Zksi_CHG::Command3_Click() {
  const BorrowedSettings borrowed{
      session_, {keys::ShadowDate, keys::Select_Shadow, keys::Shadow_COLOR, keys::Shadow_Trans}};
  std::map<ZokuseiField, Text> lent;
  for (const ZokuseiField field : SettingFields(kShadowDate, kShadowTrans)) {
    if (CarryOn([&] { SaveFieldSetting(session_, field, opened_.Get(field)); })) {
      SaveFieldSetting(session_, field, KeyOfField(field).fallback);
    }
    lent[field] = ReadFieldSetting(session_, field);
  }
  session_.services.dialogs.ShowShadowSettings();
  for (const auto& [field, before] : lent) {
    const Text chosen = ReadFieldSetting(session_, field);
    if (chosen != before) opened_.Set(field, chosen);
  }
}

// Opens the layer dialog, and keeps the choice in the layer box as far as it still exists.
void Zksi_CHG::Command4_Click() {
  forms::ComboBox& box = LayerBox();
  const Text name = box.Value();
  const int index = box.Find(name);
  const bool is_presets_layer = HoldsLayer(EditedRow(), name);
  Layer_Form_Show(session_);
  LayerList();
  if (index == forms::kNoItem) {
    // A hidden layer is not in the list, but stays the preset's layer, under its new name if any.
    box.SetValue(is_presets_layer ? EditedRow().Get(kLayer) : name);
  } else if (box.Count() > 0) {
    box.SetIndex(index < box.Count() ? index : 0);
  }
  box.SetFocus();
}

// A layer that is typed and not yet known is added to the layer file at once.
void Zksi_CHG::F48_Validate() {
  const Text name = LayerBox().Value();
  if (name.empty() || LayerBox().Find(name) != forms::kNoItem) return;
  if (!forms::AcceptsAsOneLine(GetDisplay(), name)) return;
  const std::vector<LayerListLine> layers = ReadLayerFile(session_);
  const bool is_hidden_layer = std::ranges::count(layers, name, &LayerListLine::name) != 0;
  if (is_hidden_layer) return;
  AppendToLayerFile(session_, name);
  LayerBox().Add(name);
}

// Saves into the loaded table, and closes.
void Zksi_CHG::Command1_Click() {
  ZokuseiRecord edited = opened_;
  for (const auto& [field, control] : fields_) {
    if (!unshown_.contains(field)) edited.Set(field, FieldValue(*control, field));
  }
  edited.SetFlag(kFixedFlag, true);
  if (!AcceptPresetName(session_, edited.Get(kName)) || !AcceptPresetValues(session_, edited)) {
    return;
  }
  EditedRow() = std::move(edited);
  Unload();
}

ZokuseiRecord& Zksi_CHG::EditedRow() const {
  auto& loaded = session_.The<LoadedPresets>();
  if (loaded.ZokuseiEditRow >= loaded.ZokuseiTable.size()) throw Error(kSubscriptOutOfRange);
  return loaded.ZokuseiTable[loaded.ZokuseiEditRow];
}

}  // namespace tarvelo
