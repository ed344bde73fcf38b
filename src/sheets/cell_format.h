// The look of a block of cells as a value, so that layouts can be written as tables.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/text.h"

namespace tarvelo {

namespace excel {
class Range;
}

// The style xlNone removes a line.
struct BorderLine {
  int32_t style = 0;
  int32_t weight = 0;
};

// Whatever is not named stays as it is.
struct CellFormat {
  std::optional<double> row_height;
  std::optional<double> column_width;
  std::optional<TextView> number_format;

  std::optional<int32_t> horizontal;
  std::optional<int32_t> vertical;
  std::optional<bool> wrap;
  std::optional<int32_t> orientation;
  std::optional<bool> add_indent;
  std::optional<int32_t> indent_level;
  std::optional<bool> shrink;
  std::optional<bool> merge;

  std::optional<TextView> font_name;
  std::optional<TextView> font_style;
  std::optional<float> font_size;

  std::optional<BorderLine> left;
  std::optional<BorderLine> top;
  std::optional<BorderLine> bottom;
  std::optional<BorderLine> right;
  std::optional<BorderLine> inside_vertical;
  std::optional<BorderLine> inside_horizontal;
  std::optional<BorderLine> diagonal;
};

constexpr CellFormat Outline(BorderLine line) {
  return {.left = line, .top = line, .bottom = line, .right = line};
}

// Both formats together; where they disagree, the second wins.
CellFormat operator|(CellFormat first, const CellFormat& second);

void ApplyFormat(const excel::Range& range, const CellFormat& format);

}  // namespace tarvelo
