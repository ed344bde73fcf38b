// The small values that the whole model is made of.
#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/text.h"
#include "runtime/variant.h"

namespace standin {

using tarvelo::Text;
using tarvelo::TextView;
using tarvelo::Variant;

// Styles, patterns and alignments hold Excel's own numbers throughout. These two serve many.
inline constexpr int32_t kAutomatic = -4105;
inline constexpr int32_t kNone = -4142;

// Colours have red in the low byte.
inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kWhite = 0xFFFFFF;

struct CellPosition {
  int32_t row = 1;
  int32_t column = 1;

  bool operator==(const CellPosition&) const = default;
};

// A block of cells, both ends included.
struct Area {
  int32_t first_row = 1;
  int32_t first_column = 1;
  int32_t last_row = 1;
  int32_t last_column = 1;

  static Area Of(CellPosition cell) { return {cell.row, cell.column, cell.row, cell.column}; }

  CellPosition TopLeft() const { return {first_row, first_column}; }
  int32_t RowCount() const { return last_row - first_row + 1; }
  int32_t ColumnCount() const { return last_column - first_column + 1; }
  int64_t CellCount() const { return int64_t{RowCount()} * ColumnCount(); }
  bool IsEmpty() const { return last_row < first_row || last_column < first_column; }

  Area Moved(int32_t rows, int32_t columns) const {
    return {first_row + rows, first_column + columns, last_row + rows, last_column + columns};
  }
  // The smallest block that holds both.
  Area Around(const Area& other) const {
    return {std::min(first_row, other.first_row), std::min(first_column, other.first_column),
            std::max(last_row, other.last_row), std::max(last_column, other.last_column)};
  }
  // The cells that both hold; it may be empty.
  Area Within(const Area& other) const {
    return {std::max(first_row, other.first_row), std::max(first_column, other.first_column),
            std::min(last_row, other.last_row), std::min(last_column, other.last_column)};
  }
  bool Contains(const Area& other) const { return Around(other) == *this; }

  bool operator==(const Area&) const = default;
};

// In points from the top left corner of the sheet.
struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
};

struct Box {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;

  bool operator==(const Box&) const = default;
};

}  // namespace standin
