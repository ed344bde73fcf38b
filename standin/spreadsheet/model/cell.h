// What a cell holds and how it looks.
#pragma once

#include <compare>
#include <vector>

#include "spreadsheet/model/basics.h"

namespace standin {

inline constexpr TextView kGeneralFormat = u"G/標準";
inline constexpr TextView kTextFormat = u"@";

inline constexpr int32_t kAlignGeneral = 1;
inline constexpr int32_t kAlignBottom = -4107;
inline constexpr int32_t kAlignCenter = -4108;
inline constexpr int32_t kAlignDistributed = -4117;
inline constexpr int32_t kAlignJustify = -4130;
inline constexpr int32_t kAlignLeft = -4131;
inline constexpr int32_t kAlignRight = -4152;
inline constexpr int32_t kAlignTop = -4160;

inline constexpr int32_t kHorizontalText = -4128;
// Characters stacked one below the other.
inline constexpr int32_t kVerticalText = -4166;

inline constexpr int32_t kSolidPattern = 1;
inline constexpr int32_t kContinuousLine = 1;
inline constexpr int32_t kThinLine = 2;

struct Font {
  Text name = u"ＭＳ Ｐゴシック";
  float size = 11;
  bool bold = false;
  bool italic = false;
  // kAutomatic shows as black.
  int32_t color = kAutomatic;

  auto operator<=>(const Font&) const = default;
};

struct Interior {
  // kNone for a cell without a fill.
  int32_t pattern = kNone;
  int32_t color = kWhite;
  int32_t pattern_color = kBlack;

  auto operator<=>(const Interior&) const = default;
};

// The values are Excel's border indexes.
enum class Edge {
  kDiagonalDown = 5,
  kDiagonalUp,
  kLeft,
  kTop,
  kBottom,
  kRight,
  kInsideVertical,
  kInsideHorizontal
};

struct Border {
  int32_t line_style = kNone;
  int32_t weight = kThinLine;

  auto operator<=>(const Border&) const = default;
};

struct CellFormat {
  Interior interior;
  // Neighbours share an edge, so a cell's right and bottom lines are the left and top lines of
  // the next cells. Sheet::BorderAt looks them up.
  Border left;
  Border top;
  Border diagonal_down;
  Border diagonal_up;
  int32_t horizontal_alignment = kAlignGeneral;
  int32_t vertical_alignment = kAlignCenter;
  int32_t orientation = kHorizontalText;
  int32_t indent_level = 0;
  bool wrap_text = false;
  bool shrink_to_fit = false;
  bool add_indent = false;
  // In the local form.
  Text number_format{kGeneralFormat};
  Font font;

  auto operator<=>(const CellFormat&) const = default;
};

// Only a mark that tests set: the formula is still worked out for its own cell alone.
enum class ArrayFormula { kNo, kEntered, kSpilling };

struct Cell {
  // A double (dates included), text, flag or error value. Empty for a formula.
  Variant constant;
  // In R1C1 notation with its "=", so that it reads the same wherever it is copied.
  Text formula;
  // The text was entered with an apostrophe before it.
  bool prefixed = false;
  // One for each character, or none while the whole text has the font's colour.
  std::vector<int32_t> character_colors;
  ArrayFormula array = ArrayFormula::kNo;
};

}  // namespace standin
