// The lines of a chart as a graph: two lines are connected where they end in the same cell.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "drawing/history_sheet.h"

namespace tarvelo {

enum class LineEnd { kStart, kEnd };

Cell CellAt(const LineCells& cells, LineEnd end);
LineEnd Opposite(LineEnd end);

// A line, by its place among the graph's lines, and the end at which a search came upon it.
struct Reached {
  size_t line = 0;
  LineEnd at = LineEnd::kStart;
};

struct RouteStep {
  Reached reached;
  // The earlier step that it hangs on; nothing when it hangs on the cell that the search began at.
  std::optional<size_t> after;
  // It is the first line off the path of the step before.
  bool opens_route = false;
};

// Its searches share their marks, so each line is found once, by the first search that reaches it.
// Together they take time in proportion to the number of lines.
class LineGraph {
 public:
  // The lines must outlive the graph.
  explicit LineGraph(std::span<const Rireki_Row> lines);

  // Keeps a line out of every search.
  void Exclude(size_t line) { visited_[line] = true; }

  // Breadth first.
  std::vector<Reached> AI_Connect_Search(Cell from);
  // Depth first.
  std::vector<RouteStep> Route_Search(Cell from);

 private:
  struct Node {
    // In the order of the history.
    std::vector<size_t> lines;
    // Those before this one have been visited.
    size_t cursor = 0;
  };

  // Appends the lines at the cell that have not been found yet.
  void AI_Connect_Point(Cell cell, std::vector<Reached>& list);
  std::optional<Reached> TakeLineAt(Cell cell);
  Cell FarEnd(Reached reached) const;

  std::span<const Rireki_Row> lines_;
  std::map<Cell, Node> nodes_;
  std::vector<bool> visited_;
};

// Whether other lines join the two ends of this one, whatever their direction.
bool Kanjou_Koutei_Check(std::span<const Rireki_Row> lines, size_t line);

}  // namespace tarvelo
