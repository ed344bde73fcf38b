// Displaying values by the number formats of Japanese Excel.
#pragma once

#include <optional>

#include "spreadsheet/model/basics.h"

namespace standin {

bool IsDateFormat(TextView format);
// The value is a number, text, flag, error value or empty.
Text Display(const Variant& value, TextView format);

// A value as it would be typed, such as "1.5", "TRUE" or "#N/A".
Text ConstantText(const Variant& value);
std::optional<tarvelo::CellError> ParseCellError(TextView text);

}  // namespace standin
