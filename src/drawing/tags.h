// Line-break and colour tags, with which one plain string describes a label of several lines and
// colours: "<色赤>第1節<BR><色黒>鉄骨建方".
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

// LF in cells and text boxes, CR LF in dialogs.
enum class LineBreak { kForCells, kForDialogs };

// A lone CR is left as it is.
Text Utility_NewLine_To_BR(TextView text);
Text Utility_BR_To_NewLine(TextView text, LineBreak line_break);

// One of the eight colour words, or else hexadecimal colour text as HexText_ToLong reads it.
int32_t Utility_ColorName_To_RGB(TextView word);
Text Utility_Color_To_Tag(int32_t color);
// By Excel's default palette. The automatic colour stays what it is; other indexes give black.
int32_t Utility_ColorIndex_To_RGB(int32_t index);

struct ColorRun {
  // Counted from 1.
  int32_t start = 1;
  int32_t length = 0;
  int32_t color = 0;
  bool operator==(const ColorRun&) const = default;
};

struct ColoredText {
  Text plain;
  // They cover the text from its start to its end; none is empty.
  std::vector<ColorRun> runs;
};

// What only looks like a tag stays in the text.
ColoredText ParseColorTags(TextView tagged, int32_t default_color);
// Takes one colour for each character. The result always begins with a tag.
Text FormatColorTags(TextView plain, std::span<const int32_t> colors);

}  // namespace tarvelo
