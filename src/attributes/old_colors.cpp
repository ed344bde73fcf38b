// The two old palettes and their conversion to colour text.
#include "attributes/old_colors.h"

#include <array>

#include "runtime/convert.h"

namespace tarvelo {
namespace {

// Windows colour values: red is the low byte.
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = kRed | kGreen;
constexpr int32_t kMagenta = kRed | kBlue;
constexpr int32_t kCyan = kGreen | kBlue;
constexpr int32_t kWhite = kRed | kGreen | kBlue;

constexpr std::array kLinePalette{kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite};
constexpr std::array kTextPalette{kBlack, kWhite, kRed, kGreen, kBlue, kYellow, kMagenta, kCyan};

}  // namespace

int32_t Zokusei_OldColorToRGB(int digit, OldPalette palette) {
  const auto& colors = palette == OldPalette::kLine ? kLinePalette : kTextPalette;
  return digit >= 0 && digit < std::ssize(colors) ? colors[static_cast<size_t>(digit)] : kBlack;
}

void Zokusei_ColorFieldConvert(ZokuseiRecord& preset, ZokuseiField field, OldPalette palette) {
  if (!preset.Has(field)) return;
  const Text& value = preset.Get(field);
  if (value.size() != 1 || value[0] < u'0' || value[0] > u'9') return;
  preset.Set(field, ToHex(Zokusei_OldColorToRGB(value[0] - u'0', palette)));
}

void ConvertOldColors(ZokuseiRecord& preset) {
  using enum ZokuseiField;
  Zokusei_ColorFieldConvert(preset, kColorIndex, OldPalette::kLine);
  for (const ZokuseiField field : {kFontColor, kWakuColor, kShadowColor, kBackColor}) {
    Zokusei_ColorFieldConvert(preset, field, OldPalette::kText);
  }
}

}  // namespace tarvelo
