// Searches over the connected lines.
#include "redraw/line_graph.h"

#include <algorithm>

namespace tarvelo {

Cell CellAt(const LineCells& cells, LineEnd end) {
  return end == LineEnd::kStart ? cells.start : cells.end;
}

LineEnd Opposite(LineEnd end) { return end == LineEnd::kStart ? LineEnd::kEnd : LineEnd::kStart; }

LineGraph::LineGraph(std::span<const Rireki_Row> lines) : lines_(lines), visited_(lines.size()) {
  for (size_t line = 0; line < lines.size(); ++line) {
    // A line is entered under both of its end cells, so a search can come upon it from either
    // side. If both ends lie in one cell it stands there twice, and `visited_` stops the second
    // entry from being found.
    nodes_[lines[line].cells.start].lines.push_back(line);
    nodes_[lines[line].cells.end].lines.push_back(line);
  }
}

std::vector<Reached> LineGraph::AI_Connect_Search(Cell from) {
  std::vector<Reached> ConnList;
  // The first call seeds the list from the starting cell. From then on each line found adds the
  // unfound lines at its far end, so lines come out in order of their distance from `from`.
  AI_Connect_Point(from, ConnList);
  // The list is its own queue, and grows meanwhile.
  for (size_t i = 0; i < ConnList.size(); ++i) AI_Connect_Point(FarEnd(ConnList[i]), ConnList);
  return ConnList;
}

void LineGraph::AI_Connect_Point(Cell cell, std::vector<Reached>& list) {
  while (const auto next = TakeLineAt(cell)) list.push_back(*next);
}

// `after` doubles as the way back, so no stack is needed. If A leads from the starting cell to a
// cell where B and C hang, the steps are A (no `after`, opens a route), B (`after` 0, opens none)
// and C (`after` 0, opens one).
std::vector<RouteStep> LineGraph::Route_Search(Cell from) {
  std::vector<RouteStep> steps;
  std::optional<size_t> current;
  bool branching = true;
  while (true) {
    if (const auto next = TakeLineAt(current ? FarEnd(steps[*current].reached) : from)) {
      steps.push_back({*next, current, branching});
      current = steps.size() - 1;
      branching = false;
    } else if (current) {
      current = steps[*current].after;
      branching = true;
    } else {
      return steps;
    }
  }
}

std::optional<Reached> LineGraph::TakeLineAt(Cell cell) {
  Node& node = nodes_[cell];
  while (node.cursor < node.lines.size()) {
    // The cursor moves on even past a visited line. Marks are never cleared, so no entry needs a
    // second look, in this search or a later one.
    const size_t line = node.lines[node.cursor++];
    if (visited_[line]) continue;
    visited_[line] = true;
    return Reached{line, lines_[line].cells.start == cell ? LineEnd::kStart : LineEnd::kEnd};
  }
  return std::nullopt;
}

Cell LineGraph::FarEnd(Reached reached) const {
  return CellAt(lines_[reached.line].cells, Opposite(reached.at));
}

bool Kanjou_Koutei_Check(std::span<const Rireki_Row> lines, size_t line) {
  const LineCells& tested = lines[line].cells;
  LineGraph graph{lines};
  // Must come before the search. Otherwise the line would be found from its own start, its far end
  // would match `tested.end`, and every line would seem to lie on a loop.
  graph.Exclude(line);
  const std::vector<Reached> found = graph.AI_Connect_Search(tested.start);
  return std::any_of(found.begin(), found.end(), [&](Reached other) {
    return CellAt(lines[other.line].cells, Opposite(other.at)) == tested.end;
  });
}

}  // namespace tarvelo
