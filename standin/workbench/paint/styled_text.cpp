// The sheet's fonts and alignments, as the lettering takes them.
#include "paint/styled_text.h"

namespace tarvelo::workbench {

// Translates the sheet's fonts, colours and alignment numbers into the lettering's terms, with
// sizes scaled to pixels by the viewport.
std::vector<Letter> StyledLetters(TextView text, const standin::Font& font,
                                  const std::vector<int32_t>& colors, const Viewport& view) {
  std::vector<Letter> letters =
      Letters(text, {font.name, view.Pixels(font.size), font.bold, font.italic}, kBlack);
  for (size_t index = 0; index < letters.size(); ++index) {
    const int32_t color = index < colors.size() ? colors[index] : font.color;
    // An automatic colour leaves the letter in the black it was made with. Characters beyond the
    // list of colours have taken the font's.
    if (color != standin::kAutomatic) letters[index].color = color;
  }
  return letters;
}

Align AlignOf(int32_t alignment) {
  switch (alignment) {
    case standin::kAlignCenter:
      return Align::kCentre;
    case standin::kAlignRight:
    case standin::kAlignBottom:
      return Align::kEnd;
    case standin::kAlignDistributed:
      return Align::kSpread;
    default:
      // Alignments not named above fall back to the start.
      return Align::kStart;
  }
}

}  // namespace tarvelo::workbench
