// The settings key behind each field of the preset record.
#include "core/zokusei_settings.h"

#include <algorithm>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;

// Colours are text; flags and list positions are whole numbers.
enum class Form { kText, kWhole, kSingle, kDouble };

// Ties a record field to the settings key behind it and to the form in which its text is
// exchanged.
struct CarriedSetting {
  ZokuseiField field;
  SettingKey key;
  Form form;
};

// Rows must stay in the order of the enumeration, because SettingFields returns them as they stand
// here. kName and kFixedFlag have no row, which is what makes SettingOf reject them. A new field
// that carries a setting needs a row, or it is skipped by SettingFields and refused by the other
// functions.
constexpr CarriedSetting kCarriedSettings[] = {
    {kColorIndex, keys::ColorIndex, Form::kText},
    {kRLine, keys::RLine, Form::kWhole},
    {kTaikaku, keys::Taikaku, Form::kWhole},
    {kForwardBackward, keys::ForwardBackward, Form::kWhole},
    {kMojiPosition, keys::MojiPosition, Form::kWhole},
    {kHolidayDot, keys::HolidayDot, Form::kWhole},
    {kListInput, keys::ListInput, Form::kWhole},
    {kCornerSize, keys::CornerSize, Form::kSingle},
    {kLineWeight, keys::LineWeight, Form::kSingle},
    {kLineStyleLine, keys::LineStyleLine, Form::kWhole},
    {kLineNumLine, keys::LineNumLine, Form::kWhole},
    {kKakudo, keys::Kakudo, Form::kSingle},
    {kArrow, keys::Arrow, Form::kWhole},
    {kStartJoint, keys::StartJoint, Form::kWhole},
    {kEndJoint, keys::EndJoint, Form::kWhole},
    {kJointSize, keys::JointSize, Form::kSingle},
    {kJointWeight, keys::JointWeight, Form::kSingle},
    {kLineStyleJoint, keys::LineStyleJoint, Form::kWhole},
    {kLineNumJoint, keys::LineNumJoint, Form::kWhole},
    {kStartHalfJoint, keys::StartHalfJoint, Form::kWhole},
    {kEndHalfJoint, keys::EndHalfJoint, Form::kWhole},
    {kArrowStartLength, keys::ArrowStartLength, Form::kWhole},
    {kArrowStartWidth, keys::ArrowStartWidth, Form::kWhole},
    {kArrowStartHeadStyle, keys::ArrowStartHeadStyle, Form::kWhole},
    {kArrowEndLength, keys::ArrowEndLength, Form::kWhole},
    {kArrowEndWidth, keys::ArrowEndWidth, Form::kWhole},
    {kArrowEndHeadStyle, keys::ArrowEndHeadStyle, Form::kWhole},
    {kFinishKakudo, keys::FinishKakudo, Form::kSingle},
    {kLineYohaku, keys::Line_Yohaku, Form::kWhole},
    {kSinCurveHeight, keys::SinCurve_Height, Form::kWhole},
    {kSinCurveK, keys::SinCurve_k, Form::kSingle},
    {kSinHikidasiSen, keys::SinHikidasiSen, Form::kWhole},
    {kSinBunkatu, keys::SinBunkatu, Form::kWhole},
    {kCellOrTbox, keys::Cell_OR_TBOX, Form::kWhole},
    {kFontColor, keys::FONT_COLOR, Form::kText},
    {kFontBold, keys::FONT_BOLD, Form::kWhole},
    {kFontItalic, keys::FONT_ITALIC, Form::kWhole},
    {kWakuUmu, keys::WAKU_UMU, Form::kWhole},
    {kWakuColor, keys::WAKU_COLOR, Form::kText},
    {kWakuSenshu, keys::WAKU_SENSHU, Form::kWhole},
    {kWakuSenhonsuu, keys::WAKU_SENHONSUU, Form::kWhole},
    {kTboxOffsetValue, keys::TBOX_Offset_Value, Form::kWhole},
    {kMojiIchiSaiteki, keys::MojiIchi_Saiteki, Form::kWhole},
    {kFontName, keys::FONT_NAME, Form::kText},
    {kMojiFontSize, keys::MOJI_FONT_SIZE, Form::kWhole},
    {kLayer, keys::Layer, Form::kText},
    {kFontFill, keys::FONT_FILL, Form::kDouble},
    {kShowShadow, keys::ShowShadow, Form::kWhole},
    {kShadowDate, keys::ShadowDate, Form::kWhole},
    {kSelectShadow, keys::Select_Shadow, Form::kWhole},
    {kShadowColor, keys::Shadow_COLOR, Form::kText},
    {kShadowTrans, keys::Shadow_Trans, Form::kWhole},
    {kTbxw, keys::TBXW, Form::kSingle},
    {kBackColor, keys::BACK_COLOR, Form::kText},
    {kKouteiDumy, keys::KouteiDumy, Form::kWhole},
    {kKD, keys::K_D, Form::kWhole},
};

// The reference points into the constant table, so callers such as KeyOfField may hand it on
// without copying.
const CarriedSetting& SettingOf(ZokuseiField field) {
  const auto* found = std::ranges::find(kCarriedSettings, field, &CarriedSetting::field);
  if (found == std::end(kCarriedSettings)) throw Error(kInvalidArgument);
  return *found;
}

// Converting to the number and back gives equal values one spelling and makes a text of the wrong
// kind fail. As kWhole, "007" becomes "7"; as kText it stays "007".
Text Normalised(TextView value, Form form) {
  switch (form) {
    case Form::kWhole:
      return ToText(ToInt32(value));
    case Form::kSingle:
      return ToText(ToSingle(value));
    case Form::kDouble:
      return ToText(ToDouble(value));
    case Form::kText:
      break;
  }
  return Text{value};
}

}  // namespace

// Walks the table instead of counting through the enumeration as ZokuseiFields does, so fields
// without a setting drop out. From kLineYohaku to kSinCurveHeight it gives two fields, leaving out
// kFixedFlag between them. A range whose first field comes after its last gives an empty list.
std::vector<ZokuseiField> SettingFields(ZokuseiField first, ZokuseiField last) {
  std::vector<ZokuseiField> fields;
  for (const CarriedSetting& setting : kCarriedSettings) {
    if (setting.field >= first && setting.field <= last) fields.push_back(setting.field);
  }
  return fields;
}

const SettingKey& KeyOfField(ZokuseiField field) { return SettingOf(field).key; }

Text ReadFieldSetting(Session& session, ZokuseiField field) {
  const CarriedSetting& setting = SettingOf(field);
  // The stored text may have been saved raw through SaveSetting, so it is normalised on reading as
  // well as on saving. A fallback goes through the same conversion.
  return Normalised(ReadSetting(session, setting.key), setting.form);
}

void SaveFieldSetting(Session& session, ZokuseiField field, TextView value) {
  // The writers of these two do more than store the value.
  if (field == kLineNumLine) {
    // With a value of 2 or more this can open the wave dialog, so code that applies a whole preset
    // needs session.ZokuseiLoading set beforehand.
    LineSet_LineNumLine(session, ToInt32(value));
  } else if (field == kFontFill) {
    // The writer rounds to one decimal place, so the text read back can differ from the one passed
    // in: 0.25 returns as 0.2.
    LineSet_FONT_FILL(session, ToDouble(value));
  } else {
    const CarriedSetting& setting = SettingOf(field);
    // Normalised runs before the save, so a value that fails to convert leaves the stored one
    // untouched.
    SaveSetting(session, setting.key, Normalised(value, setting.form));
  }
}

}  // namespace tarvelo
