// The values that describe how forms and controls look: places, colours, fonts, pictures and tips.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace tarvelo::forms {

// Lengths are twips unless their name says otherwise. At 96 dots an inch a pixel is 15 twips.
inline constexpr int kTwipsPerInch = 1440;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// Red in the low byte, or one of the negative codes below.
using Color = int32_t;

constexpr Color Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kBlue = Rgb(0, 0, 255);
// The control's usual colour. Behind a label, frame, picture or shape that is none at all.
inline constexpr Color kNoColor = -1;
// Colours of the user's scheme; Display::ResolveColor gives their values.
inline constexpr Color kWindowBackground = static_cast<Color>(0x80000005);
inline constexpr Color kButtonFace = static_cast<Color>(0x8000000F);

inline constexpr TextView kUiGothic = u"MS UI Gothic";
inline constexpr TextView kGothic = u"ＭＳ ゴシック";
inline constexpr TextView kProportionalGothic = u"ＭＳ Ｐゴシック";
inline constexpr TextView kMincho = u"ＭＳ 明朝";

struct Font {
  Font() = default;
  Font(TextView face, float size) : name(face), points(size) {}

  Font Bold() const;
  Font Underlined() const;
  bool operator==(const Font&) const = default;

  Text name{kUiGothic};
  float points = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class Align { kLeft, kCenter, kRight };
enum class Border { kNone, kLine, kSunken };

struct PictureSource {
  // "folder/name" of a built-in picture, or the path of a file; empty for no picture.
  Text name;
  bool is_file = false;
  bool operator==(const PictureSource&) const = default;
};

enum class TipIcon { kNone, kInformation, kWarning, kError };

// What comes up when the pointer rests on something. Without a text nothing does.
struct Tip {
  Text text;
  Text title;
  TipIcon icon = TipIcon::kNone;
  bool balloon = false;
  bool centered = false;
  Color fore_color = kNoColor;
  Color back_color = kNoColor;
  // Zero leaves the system's own time.
  int delay_ms = 0;
  int visible_ms = 0;
  bool operator==(const Tip&) const = default;
};

}  // namespace tarvelo::forms
