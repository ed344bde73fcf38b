// The one-digit palette numbers that the presets of earlier versions hold in place of colours.
#pragma once

#include <cstdint>

#include "core/zokusei_record.h"

namespace tarvelo {

enum class OldPalette { kLine, kText };

// A number outside the palette is black.
int32_t Zokusei_OldColorToRGB(int digit, OldPalette palette);

// Turns a field of one digit into colour text. Anything else is taken to be colour text already.
void Zokusei_ColorFieldConvert(ZokuseiRecord& preset, ZokuseiField field, OldPalette palette);

// Converts all five colour fields.
void ConvertOldColors(ZokuseiRecord& preset);

}  // namespace tarvelo
