// How the preset editor's controls show a field, give it back, and check what is typed.
#pragma once

#include <optional>

#include "core/zokusei_record.h"
#include "forms/widget.h"

namespace tarvelo {

// Says whether the control can show the value. A button shows a colour.
bool ShowFieldValue(forms::Control& control, ZokuseiField field, TextView value);
// The text to save.
Text FieldValue(const forms::Control& control, ZokuseiField field);

struct Complaint {
  TextView text;
  TextView title;
};

// What is wrong with the text typed into a field, if anything.
std::optional<Complaint> CheckTypedValue(ZokuseiField field, TextView typed);
// Whether Enter moves on from the field as Tab does.
bool EnterLeavesField(ZokuseiField field);

}  // namespace tarvelo
