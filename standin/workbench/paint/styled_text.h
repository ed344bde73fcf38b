// The sheet's fonts and alignments, as the lettering takes them.
#pragma once

#include "paint/lettering.h"
#include "paint/viewport.h"

namespace tarvelo::workbench {

// `colors` has one colour for each character, or is empty.
std::vector<Letter> StyledLetters(TextView text, const standin::Font& font,
                                  const std::vector<int32_t>& colors, const Viewport& view);
// For Excel's horizontal and vertical alignments alike.
Align AlignOf(int32_t alignment);

}  // namespace tarvelo::workbench
