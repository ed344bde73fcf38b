// Taking the names in the anchor cells along with their lines.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "drawing/geometry.h"
#include "excel/sheet.h"
#include "runtime/error.h"

namespace tarvelo {

struct AnchorMove {
  Cell from;
  // Nothing for a line that is being deleted.
  std::optional<Cell> to;
};

// Takes all the texts off, and then writes them. Of several moves from one cell the first takes the
// text. No text is written over another of them: it then stays where it is, as does one that Excel
// refuses. Returns the indexes of the moves whose text stayed behind.
std::vector<size_t> MoveAnchorTexts(const excel::Sheet& sheet, std::span<const AnchorMove> moves,
                                    FirstError& errors);

}  // namespace tarvelo
