// Laying text out in a box and drawing it, each character in its own font.
#pragma once

#include "paint/canvas.h"

namespace tarvelo::workbench {

struct Typeface {
  Text name;
  // In pixels.
  double size = 0;
  bool bold = false;
  bool italic = false;

  auto operator<=>(const Typeface&) const = default;
};

struct Letter {
  char16_t character = 0;
  Typeface face;
  COLORREF color = kBlack;
};

enum class Align { kStart, kCentre, kEnd, kSpread };

struct Lettering {
  std::vector<Letter> letters;
  Align horizontal = Align::kStart;
  Align vertical = Align::kStart;
  // From top to bottom, in lines from right to left.
  bool stacked = false;
  bool wrap = false;
  // Makes the letters smaller until the longest line fits.
  bool shrink = false;
};

std::vector<Letter> Letters(TextView text, const Typeface& face, COLORREF color);
// Nothing is drawn outside `clip`, which may be larger than the box.
void DrawLettering(Canvas& canvas, Lettering text, const RECT& box, const RECT& clip);
// The length of the longest line, unwrapped.
int LengthOf(Canvas& canvas, const Lettering& text);

}  // namespace tarvelo::workbench
