// How the preset editor's controls show a field, give it back, and check what is typed.
#pragma once

#include <optional>
#include <vector>

#include "core/zokusei_record.h"
#include "forms/widget.h"

namespace tarvelo {

// The entries of the arrowhead lists, in the order of their stored values.
std::vector<Text> ArrowheadStyles();
std::vector<Text> ArrowheadSizes();

// Says whether the control can show the value. A button shows a colour.
bool ShowFieldValue(forms::Control& control, ZokuseiField field, TextView value);
// The text to save.
Text FieldValue(const forms::Control& control, ZokuseiField field);

struct Complaint {
  TextView text;
  TextView title;
};

inline constexpr TextView kInputError = u"入力エラー";
inline constexpr TextView kCaution = u"注意";
inline constexpr Complaint kNotANumber = {u"数値を入力して下さい。", kInputError};

// Whether a numeric field can take the text, whatever its range.
bool IsFieldNumber(TextView typed);
// What is wrong with the text typed into a field, if anything.
std::optional<Complaint> CheckTypedValue(ZokuseiField field, TextView typed);
// Whether Enter moves on from the field as Tab does.
bool EnterLeavesField(ZokuseiField field);

}  // namespace tarvelo
