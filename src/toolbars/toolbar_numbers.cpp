// The toolbar's six number fields: what can be typed, the check on leaving, and the wheel.
#include <algorithm>

#include "core/settings.h"
#include "runtime/convert.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"
#include "toolbars/toolbar.h"

namespace tarvelo {
namespace {

constexpr TextView kInputError = u"入力エラー";

struct Limits {
  float lowest;
  float highest;
  float wheel_step;
  TextView refusal;
};

constexpr Limits kAngle{0, 45, 1, u"0°～45°で入力して下さい。"};
constexpr Limits kCorner{0, 40, 1, u"0～40で入力して下さい。"};
constexpr Limits kWeight{0.25, 6, 0.25, u"設定値は、0.25以上　6以下で入力して下さい。"};
constexpr Limits kJointSize{5, 50, 1, u"設定値は、5以上　50以下で入力して下さい。"};

struct NumberField {
  forms::TextBox Toolbar::*box;
  Limits limits;
  void (*write)(Session&, const float&);
  void (*refresh)(Session&);
};

constexpr NumberField kLeftAngle{&Toolbar::Text1, kAngle, LineSet_Kakudo, Refresh_Kakudo};
constexpr NumberField kRightAngle{&Toolbar::Text2, kAngle, LineSet_FinishKakudo,
                                  Refresh_FinishKakudo};
constexpr NumberField kFields[] = {
    kLeftAngle,
    kRightAngle,
    {&Toolbar::Text3, kCorner, LineSet_CornerSize, Refresh_CornerSize},
    {&Toolbar::Text4, kWeight, LineSet_LineWeight, Refresh_LineWeight},
    {&Toolbar::Text5, kJointSize, JointSet_JointSize, Refresh_JointSize},
    {&Toolbar::Text6, kWeight, JointSet_JointWeight, Refresh_JointWeight},
};

// Digits and one point, with no digit behind the second decimal place.
bool MayType(char16_t character, TextView text, size_t caret) {
  constexpr size_t kDecimals = 2;
  const size_t point = text.find(u'.');
  if (character == u'.') return point == TextView::npos;
  if (character < u'0' || character > u'9') return character == forms::kKeyBack;
  return point == TextView::npos || caret <= point + kDecimals;
}

// Goes up in threes, stops at the greatest angle, and from there starts again.
double NextAngle(double angle) {
  constexpr double kStep = 3;
  const double next = RoundHalfEven(angle + kStep);
  return next == kAngle.highest + kStep ? 0 : std::min<double>(next, kAngle.highest);
}

// A pasted number may be too great for a single, and is then just beyond every limit.
float EntryAsSingle(TextView text) {
  constexpr double kFarOut = 1e9;
  return static_cast<float>(std::clamp(ToDouble(text), -kFarOut, kFarOut));
}

// The work on the fields of one toolbar.
struct NumberFields {
  Session& session;
  Toolbar& toolbar;
  bool offer_limit;

  void Store(const NumberField& field, float value) const {
    field.write(session, value);
    field.refresh(session);
    MarkChangedByHand(session);
  }

  // Stores the entry, or tells the user why not.
  bool Check(const NumberField& field) const {
    forms::TextBox& box = toolbar.*field.box;
    if (!IsNumeric(box.Value())) {
      session.display.Message(u"数値を入力して下さい。", kInputError);
      return false;
    }
    const float value = EntryAsSingle(box.Value());
    const float allowed = std::clamp(value, field.limits.lowest, field.limits.highest);
    if (value != allowed) {
      session.display.Message(field.limits.refusal, kInputError);
      if (offer_limit) box.SetValue(ToText(allowed));
      return false;
    }
    Store(field, value);
    return true;
  }

  void KeyPress(const NumberField& field, char16_t& character) const {
    if (character == forms::kKeyEnter) return toolbar.FocusNext();
    const forms::TextBox& box = toolbar.*field.box;
    const auto caret = static_cast<size_t>(box.GetSelection().start);
    if (!MayType(character, box.Value(), caret)) character = 0;
  }

  // Makes the other angle like the clicked one, or steps both if they are alike.
  void DoubleClick(const NumberField& clicked, const NumberField& other) const {
    forms::TextBox& source = toolbar.*clicked.box;
    forms::TextBox& target = toolbar.*other.box;
    if (source.Value() == target.Value() && IsNumeric(source.Value())) {
      source.SetValue(ToText(NextAngle(ToDouble(source.Value()))));
      Check(clicked);
    }
    target.SetValue(source.Value());
    Check(other);
  }

  void Wheel(int delta) const {
    for (const NumberField& field : kFields) {
      const forms::TextBox& box = toolbar.*field.box;
      if (&box != toolbar.ActiveControl() || !IsNumeric(box.Value())) continue;
      const auto& [lowest, highest, step, refusal] = field.limits;
      const double stepped = ToDouble(box.Value()) + (delta > 0 ? step : -step);
      Store(field, static_cast<float>(std::clamp<double>(stepped, lowest, highest)));
    }
  }
};

}  // namespace

void Toolbar::ConnectNumberFields() {
  const NumberFields fields{session_, *this, OffersLimit()};
  for (const NumberField& field : kFields) {
    forms::TextBox& box = this->*field.box;
    box.on_validate = [fields, &field] { return fields.Check(field); };
    box.on_key_press = [fields, &field](char16_t& typed) { fields.KeyPress(field, typed); };
  }
  Text1.on_double_click = [fields] { fields.DoubleClick(kLeftAngle, kRightAngle); };
  Text2.on_double_click = [fields] { fields.DoubleClick(kRightAngle, kLeftAngle); };
  on_wheel = [fields](int delta) { fields.Wheel(delta); };
}

}  // namespace tarvelo
