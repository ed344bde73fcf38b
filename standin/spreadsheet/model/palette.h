// Excel's default palette of 56 colours.
#pragma once

#include <cstdint>

namespace standin {

inline constexpr int32_t kPaletteSize = 56;

// For an index from 1 to 56.
int32_t PaletteColor(int32_t index);
// The first of the palette's colours that come closest.
int32_t NearestPaletteIndex(int32_t color);
// The colour that a shape's scheme colour, from 0 to 80, stands for.
int32_t SchemeColor(int32_t scheme);

}  // namespace standin
