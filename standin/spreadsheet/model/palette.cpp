// Excel's default palette of 56 colours.
#include "spreadsheet/model/palette.h"

#include <array>

#include "spreadsheet/model/basics.h"

namespace standin {
namespace {

constexpr std::array<int32_t, kPaletteSize> kPalette{
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333};

int32_t Distance(int32_t first, int32_t second) {
  int32_t sum = 0;
  for (const int shift : {0, 8, 16}) {
    const int32_t difference = (first >> shift & 0xFF) - (second >> shift & 0xFF);
    sum += difference * difference;
  }
  return sum;
}

}  // namespace

int32_t PaletteColor(int32_t index) { return kPalette.at(index - 1); }

int32_t NearestPaletteIndex(int32_t color) {
  const auto nearest =
      std::min_element(kPalette.begin(), kPalette.end(), [color](int32_t left, int32_t right) {
        return Distance(left, color) < Distance(right, color);
      });
  return static_cast<int32_t>(nearest - kPalette.begin()) + 1;
}

// The scheme starts with the eight basic colours, goes on with the palette and ends with the
// system's colours, of which the first is the window's text.
int32_t SchemeColor(int32_t scheme) {
  constexpr int32_t kBasicColors = 8;
  constexpr int32_t kWindowText = kBasicColors + kPaletteSize;
  if (scheme >= kWindowText) return scheme == kWindowText ? kBlack : kWhite;
  return kPalette.at(scheme < kBasicColors ? scheme : scheme - kBasicColors);
}

}  // namespace standin
