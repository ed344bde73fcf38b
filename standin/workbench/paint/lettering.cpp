// Laying text out in a box and drawing it.
#include "paint/lettering.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

// The thickness of a line relative to its largest letter: 20 pixels give a line of 23.
constexpr double kLineSpacing = 1.15;
// The share of a Japanese font's height that lies above the baseline.
constexpr double kAscent = 0.88;
// GDI counts tenths of a degree anticlockwise, so 270 degrees that way is a quarter turn
// clockwise.
constexpr int kQuarterTurnClockwise = 2700;
// These lie on their side in stacked text.
constexpr TextView kTurnedWhenStacked = u"ーｰ－-～〜…（）()「」『』【】［］";

// Whole pixels, and never 0, which CreateFontW would take as a wish for its default height.
int HeightOf(const Letter& letter) {
  return std::max(1, static_cast<int>(std::lround(letter.face.size)));
}

// A sheet uses few fonts, so they are kept for as long as the program runs.
void SelectFont(HDC dc, const Letter& letter, int escapement = 0) {
  static std::map<std::pair<Typeface, int>, HFONT> fonts;
  Typeface face = letter.face;
  // The rounded size goes into the key, so sizes 11.8 and 12.2 share one font.
  face.size = HeightOf(letter);
  HFONT& font = fonts[{face, escapement}];
  if (font == nullptr) {
    // A negative height sets the height of the characters themselves, without the font's internal
    // leading.
    font = CreateFontW(-HeightOf(letter), 0, escapement, escapement,
                       face.bold ? FW_BOLD : FW_NORMAL, face.italic, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                       win32::Wide(face.name));
  }
  SelectObject(dc, font);
}

// Both types have 16 bits on Windows. No zero follows the character, so a call has to be given the
// length 1.
const wchar_t* WideCharacter(const Letter& letter) {
  return reinterpret_cast<const wchar_t*>(&letter.character);
}

// Leaves the upright font selected, which is why DrawLetter selects its own again before drawing.
int WidthOf(HDC dc, const Letter& letter) {
  SelectFont(dc, letter);
  SIZE extent{};
  GetTextExtentPoint32W(dc, WideCharacter(letter), 1, &extent);
  return extent.cx;
}

struct Line {
  // Points into the letters of the Lettering that was broken up, which must stay alive and
  // unchanged while the lines are in use.
  std::vector<std::pair<const Letter*, int>> letters_and_advances;
  int length = 0;
  int font_height = 0;

  double Thickness() const { return font_height * kLineSpacing; }
};

std::vector<Line> BreakLines(HDC dc, const Lettering& text, int room) {
  std::vector<Line> lines(1);
  for (const Letter& letter : text.letters) {
    // Dropped, so that a carriage return with a line feed makes one break and not two.
    if (letter.character == u'\r') continue;
    const bool ends_line = letter.character == u'\n';
    const int advance = ends_line ? 0 : text.stacked ? HeightOf(letter) : WidthOf(dc, letter);
    // Breaks before any character that no longer fits, without regard to words. With a room of 50
    // and letters of 20, the third starts a new line, since 20 is more than the 10 left. A letter
    // too large for the room still gets a line of its own. Subtracting, rather than adding the
    // advance, keeps INT_MAX from overflowing.
    if (!ends_line && lines.back().length > 0 && advance > room - lines.back().length) {
      lines.emplace_back();
    }
    Line& line = lines.back();
    // A line break counts too, which gives an empty line its height.
    line.font_height = std::max(line.font_height, HeightOf(letter));
    line.length += advance;
    if (ends_line) {
      lines.emplace_back();
    } else {
      line.letters_and_advances.emplace_back(&letter, advance);
    }
  }
  return lines;
}

// The space to leave before the text. If spare is negative, the text sticks out in front of the
// box: by all of it at the end, by half when centred.
double Lead(Align align, double spare) {
  if (align == Align::kStart) return 0;
  return align == Align::kEnd ? spare : spare / 2;
}

void DrawLetter(HDC dc, const Letter& letter, Spot baseline, int escapement = 0) {
  SelectFont(dc, letter, escapement);
  SetTextColor(dc, letter.color);
  TextOutW(dc, std::lround(baseline.x), std::lround(baseline.y), WideCharacter(letter), 1);
}

void DrawStacked(HDC dc, const Letter& letter, Spot top_centre) {
  const int height = HeightOf(letter);
  if (kTurnedWhenStacked.find(letter.character) != TextView::npos) {
    // After the turn the letter's top points right. At a height of 20 the baseline lies 7.6 left
    // of the centre, so the letter reaches from 10 left of it to 10 right of it. The second part
    // centres its width within the advance.
    const Spot offset{height * (0.5 - kAscent), (height - WidthOf(dc, letter)) / 2.0};
    DrawLetter(dc, letter, top_centre + offset, kQuarterTurnClockwise);
  } else {
    DrawLetter(dc, letter, top_centre + Spot{-WidthOf(dc, letter) / 2.0, height * kAscent});
  }
}

// `middle` is the line's centre across its direction.
void DrawLine(HDC dc, const Lettering& text, const Line& line, const RECT& box, double middle) {
  const Align align = text.stacked ? text.vertical : text.horizontal;
  const int spare = (text.stacked ? box.bottom - box.top : box.right - box.left) - line.length;
  // The signed size makes this -1 for an empty line instead of a huge number.
  const auto gaps = static_cast<double>(std::ssize(line.letters_and_advances) - 1);
  // Spreading needs two letters and room to spare: 30 pixels over four letters give gaps of 10.
  // Otherwise the line is centred by Lead.
  const double gap = align == Align::kSpread && gaps > 0 && spare > 0 ? spare / gaps : 0;
  double at = (text.stacked ? box.top : box.left) + (gap > 0 ? 0 : Lead(align, spare));
  for (const auto& [letter, advance] : line.letters_and_advances) {
    if (text.stacked) {
      DrawStacked(dc, *letter, {middle, at});
    } else {
      // Measured from the line's largest letter, so that letters of all sizes stand on one
      // baseline.
      DrawLetter(dc, *letter, {at, middle + line.font_height * (kAscent - 0.5)});
    }
    at += advance + gap;
  }
}

void Shrink(Canvas& canvas, Lettering& text, int room) {
  while (LengthOf(canvas, text) > room && HeightOf(text.letters.front()) > 1) {
    // Takes one pixel off the first letter and scales the others alike, so a first letter of 12
    // becomes 11 and one of 24 becomes 22. The loop ends when the text fits or the first letter is
    // down to one pixel. There must be at least one letter.
    const double factor = 1 - 1 / text.letters.front().face.size;
    for (Letter& letter : text.letters) letter.face.size *= factor;
  }
}

}  // namespace

std::vector<Letter> Letters(TextView text, const Typeface& face, COLORREF color) {
  std::vector<Letter> letters;
  for (const char16_t character : text) letters.push_back({character, face, color});
  return letters;
}

int LengthOf(Canvas& canvas, const Lettering& text) {
  int longest = 0;
  for (const Line& line : BreakLines(canvas.Dc(), text, INT_MAX)) {
    longest = std::max(longest, line.length);
  }
  return longest;
}

// Takes its own copy of the text, because Shrink changes the sizes. The lines are broken only
// after that, since their advances depend on the final sizes.
void DrawLettering(Canvas& canvas, Lettering text, const RECT& box, const RECT& clip) {
  if (text.letters.empty()) return;
  HDC dc = canvas.Dc();
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  const int room = text.stacked ? height : width;
  if (text.shrink && !text.wrap) Shrink(canvas, text, room);
  const std::vector<Line> lines = BreakLines(dc, text, text.wrap ? room : INT_MAX);
  double thickness = 0;
  for (const Line& line : lines) thickness += line.Thickness();

  // The clip, alignment, colour and font set from here on are undone by RestoreDC, so one text's
  // clip does not narrow the next.
  SaveDC(dc);
  IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  SetTextAlign(dc, TA_BASELINE);
  const int direction = text.stacked ? -1 : 1;
  // The side where the first line begins. Stacked lines run from right to left, so it is the
  // block's right side: in a box from 0 to 100 with 40 of thickness, that is 40 when aligned to
  // the start and 100 at the end.
  double edge = text.stacked ? box.left + Lead(text.horizontal, width - thickness) + thickness
                             : box.top + Lead(text.vertical, height - thickness);
  for (const Line& line : lines) {
    DrawLine(dc, text, line, box, edge + direction * line.Thickness() / 2);
    edge += direction * line.Thickness();
  }
  RestoreDC(dc, -1);
}

}  // namespace tarvelo::workbench
