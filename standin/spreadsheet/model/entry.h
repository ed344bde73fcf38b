// What Excel makes of a value that is typed or written into a cell.
#pragma once

#include "spreadsheet/model/cell.h"

namespace standin {

struct Entry {
  Cell cell;
  // The format that a cell in the general format takes on, if any.
  TextView number_format;
};

// A cell in the text format takes every text as it is. A malformed formula is refused.
Entry ReadEntry(const Variant& value, CellPosition position, bool in_text_format);

}  // namespace standin
