// Writes text with colour tags into cells and text boxes, and reads it back from them.
#pragma once

#include <cstdint>

#include "excel/range.h"
#include "excel/shape.h"

namespace tarvelo {

// Writes the text without its tags, and colours it. In a cell a number or a date is entered as if
// typed, but nothing that Excel would take for a formula.
void Utility_ColorTag_Apply(TextView tagged, int32_t default_color, const excel::Range& cell);
void Utility_ColorTag_Apply(TextView tagged, int32_t default_color, const excel::TextBox& box);

// Colours come back as the nearest of the palette.
Text Utility_ColorTag_Read(const excel::Range& cell);
Text Utility_ColorTag_Read(const excel::TextBox& box);

}  // namespace tarvelo
