// Where the connected lines go when one line is replaced. Nothing here talks to Excel.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "redraw/line_graph.h"

namespace tarvelo {

struct ChartLimits {
  // As it is stored: 0 where it has not been set.
  Hani_Range range;
  int32_t sheet_rows = 0;
  int32_t sheet_columns = 0;
};

struct Replacement {
  LineCells before;
  LineCells after;
};

struct LineMove {
  // The line's history row as it stands.
  Rireki_Row line;
  LineCells cells;
  Cell anchor;
  // It no longer has a place in the chart, and is to be deleted.
  bool pushed_out = false;
  // It reached past an edge of the chart, and ends there.
  bool cut = false;
  // The end of the replaced line that it follows.
  LineEnd follows = LineEnd::kStart;
  bool opens_route = false;
};

// `lines` are all but the replaced line and its replacement. A line that is connected to both ends
// follows the start. In both modes a moved line stays on the chart's rows with its bend and its
// name, and may end on the far edge of the chart's last column, as the drawer lets it.

// Every line moves as far as the end that it follows; where that end stays, or an edge holds the
// cell that a line hangs on, the line does too.
std::vector<LineMove> AI_Line_Shift(std::span<const Rireki_Row> lines,
                                    const Replacement& replacement, const ChartLimits& limits);

// Where the redraw in working days keeps lines: the stored range, or without one the whole sheet
// but its first column.
Hani_Range RouteArea(const ChartLimits& limits);

// Every line hangs on the line before it and keeps its working days; its far end keeps its place
// among the days off there. A line whose joint stays put stays as it is. Only columns of the sheet
// are asked about.
std::vector<LineMove> Route_ReDraw(std::span<const Rireki_Row> lines,
                                   const Replacement& replacement, const ChartLimits& limits,
                                   const std::function<bool(int32_t column)>& is_holiday);

}  // namespace tarvelo
