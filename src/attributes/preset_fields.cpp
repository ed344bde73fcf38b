// Field values in the editor's controls, and the ranges of its numeric fields.
#include "attributes/preset_fields.h"

#include <algorithm>

#include "attributes/text_box_fields.h"
#include "core/helpers.h"
#include "forms/controls.h"
#include "forms/lists.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;
using forms::Kind;

// A whole number may be typed with decimals; it is rounded for the check, and saved as typed.
enum class Number { kSingle, kWhole, kEven };

struct Limits {
  ZokuseiField field;
  Number number;
  float least;
  float most;
  Complaint complaint;
};

constexpr Complaint kBadAngle = {u"0°～45°で入力して下さい。", kInputError};
constexpr Complaint kBadWeight = {u"設定値は、0.25以上　6以下で入力して下さい。", kInputError};

constexpr Limits kLimits[] = {
    {kCornerSize, Number::kSingle, 0, 40, {u"0～40で入力して下さい。", kInputError}},
    {kLineWeight, Number::kSingle, 0.25F, 6, kBadWeight},
    {kKakudo, Number::kSingle, 0, 45, kBadAngle},
    {kJointSize,
     Number::kSingle,
     5,
     50,
     {u"設定値は、5以上　50以下で入力して下さい。", kInputError}},
    {kJointWeight, Number::kSingle, 0.25F, 6, kBadWeight},
    {kFinishKakudo, Number::kSingle, 0, 45, kBadAngle},
    {kSinCurveHeight,
     Number::kWhole,
     5,
     20,
     {u"山の高さは、5以上20以下に設定して下さい", kCaution}},
    {kSinCurveK,
     Number::kSingle,
     0.5F,
     5.5F,
     {u"山の個数は、0.5以上5.5以下に設定して下さい", kCaution}},
    {kSinBunkatu, Number::kEven, 4, 10, {u"分割数は、4以上10以下の偶数にして下さい", kCaution}},
    {kTboxOffsetValue, Number::kWhole, 0, 50, {u"設定値は0以上50以下に設定して下さい", kCaution}},
    {kMojiFontSize,
     Number::kWhole,
     5,
     100,
     {u"フォントサイズは5以上100以下に設定して下さい", kCaution}},
    {kTbxw, Number::kSingle, 0.25F, 6, kBadWeight},
};

constexpr ZokuseiField kLeftWithEnter[] = {
    kCornerSize,   kLineWeight,      kKakudo,       kJointSize, kJointWeight,
    kFinishKakudo, kTboxOffsetValue, kMojiFontSize, kLayer,     kTbxw};

std::optional<int32_t> AsWhole(TextView text) {
  std::optional<int32_t> whole;
  CarryOn([&] { whole = ToInt32(text); });
  return whole;
}

bool IsWithin(const Limits& limits, TextView number) {
  const auto within = [&](float value) { return value >= limits.least && value <= limits.most; };
  if (limits.number == Number::kSingle) return within(ToSingle(number));
  const int32_t whole = ToInt32(number);
  return within(static_cast<float>(whole)) && (limits.number != Number::kEven || whole % 2 == 0);
}

bool ShowFlag(forms::CheckBox& box, TextView value) {
  const std::optional<int32_t> flag = AsWhole(value);
  box.SetValue(flag && (*flag == 1 || *flag == -1));
  return box.Value() || flag == 0;
}

bool ShowChoice(forms::ComboBox& list, TextView value) {
  const int32_t index = AsWhole(value).value_or(forms::kNoItem);
  if (index < 0 || index >= list.Count()) return false;
  list.SetIndex(index);
  return true;
}

bool ShowName(forms::ComboBox& list, ZokuseiField field, TextView name) {
  if (field == kFontName) {
    ChooseFont(list, name);
  } else {
    list.SetValue(name);
  }
  return true;
}

bool ShowPosition(forms::Slider& slider, TextView value) {
  const std::optional<int32_t> position = AsWhole(value);
  slider.SetValue(position.value_or(slider.Max()));
  return position == slider.Value();
}

bool ShowColor(forms::Control& button, TextView value) {
  constexpr size_t kColorDigits = 6;
  if (value.empty() || value.size() > kColorDigits ||
      value.find_first_not_of(u"0123456789ABCDEFabcdef") != TextView::npos) {
    return false;
  }
  button.SetBackColor(HexText_ToLong(value));
  return true;
}

// The other lists stand for the position of their entry.
bool IsListOfNames(ZokuseiField field) { return field == kFontName || field == kLayer; }

}  // namespace

std::vector<Text> ArrowheadStyles() {
  return {u"なし", u"三角形", u"開いた矢先", u"鋭い矢先", u"楕円形", u"ひし形"};
}

std::vector<Text> ArrowheadSizes() { return {u"長い", u"中間", u"短い"}; }

bool ShowFieldValue(forms::Control& control, ZokuseiField field, TextView value) {
  switch (control.GetKind()) {
    case Kind::kTextBox:
      static_cast<forms::TextBox&>(control).SetValue(value);
      return true;
    case Kind::kCheckBox:
      return ShowFlag(static_cast<forms::CheckBox&>(control), value);
    case Kind::kComboBox: {
      auto& list = static_cast<forms::ComboBox&>(control);
      return IsListOfNames(field) ? ShowName(list, field, value) : ShowChoice(list, value);
    }
    case Kind::kSlider:
      return ShowPosition(static_cast<forms::Slider&>(control), value);
    default:
      return ShowColor(control, value);
  }
}

Text FieldValue(const forms::Control& control, ZokuseiField field) {
  switch (control.GetKind()) {
    case Kind::kTextBox:
      return static_cast<const forms::TextBox&>(control).Value();
    case Kind::kCheckBox:
      return static_cast<const forms::CheckBox&>(control).Value() ? u"1" : u"0";
    case Kind::kComboBox: {
      const auto& list = static_cast<const forms::ComboBox&>(control);
      return IsListOfNames(field) ? list.Value() : ToText(list.Index());
    }
    case Kind::kSlider:
      return ToText(static_cast<const forms::Slider&>(control).Value());
    default:
      return Long_ToHexText(control.BackColor());
  }
}

// A comma would pass as a thousands separator, and then split the field in the file.
bool IsFieldNumber(TextView typed) { return IsNumeric(typed) && !Contains(typed, u","); }

std::optional<Complaint> CheckTypedValue(ZokuseiField field, TextView typed) {
  const auto* limits = std::ranges::find(kLimits, field, &Limits::field);
  if (limits == std::end(kLimits)) return std::nullopt;
  // The text goes into the file as it is typed, so a hexadecimal "&H10" will not do either.
  if (!IsFieldNumber(typed) || Contains(ToNarrow(typed), u"&")) return kNotANumber;
  // A number too large for its type is out of range like any other.
  bool within = false;
  CarryOn([&] { within = IsWithin(*limits, typed); });
  return within ? std::nullopt : std::optional{limits->complaint};
}

bool EnterLeavesField(ZokuseiField field) { return std::ranges::count(kLeftWithEnter, field) != 0; }

}  // namespace tarvelo
