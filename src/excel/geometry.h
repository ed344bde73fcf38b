// Places on a sheet: blocks of cells, and points from its top left corner.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace tarvelo::excel {

// A block of cells, both ends included.
struct Area {
  int32_t first_row = 1;
  int32_t first_column = 1;
  int32_t last_row = 1;
  int32_t last_column = 1;

  int32_t RowCount() const { return last_row - first_row + 1; }
  int32_t ColumnCount() const { return last_column - first_column + 1; }
  bool operator==(const Area&) const = default;
};

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

struct Box {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  bool operator==(const Box&) const = default;
};

// Such as "AB"; empty for a column below 1.
Text ColumnLetters(int32_t column);
// Such as "B3". A row or column below 1 fails as it would in Excel.
Text CellAddress(int32_t row, int32_t column);
// Such as "B3:D5".
Text AreaAddress(const Area& area);

}  // namespace tarvelo::excel
