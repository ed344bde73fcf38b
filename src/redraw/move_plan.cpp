// The plain shift and the redraw in working days.
#include "redraw/move_plan.h"

#include <algorithm>
#include <map>

#include "core/zokusei_record.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Far beyond any sheet. Sums stop here, whatever numbers a damaged history holds.
constexpr int64_t kFar = 1 << 30;

int32_t Bounded(int64_t value) { return static_cast<int32_t>(std::clamp(value, -kFar, kFar)); }

// The value, moved as far as something that went from `from` to `to`.
int32_t Follow(int32_t value, int32_t from, int32_t to) {
  return Bounded(int64_t{value} + to - from);
}

// Unlike std::clamp it bears a range that ends before it begins.
int32_t Within(int32_t value, int32_t first, int32_t last) {
  return value < first ? first : std::min(value, last);
}

// A limit of the stored range, or `unset` in its place.
int32_t Limit(int32_t stored, int32_t unset, int32_t sheet_size) {
  return stored == 0 ? unset : Within(stored, 1, sheet_size);
}

Hani_Range FilledIn(const ChartLimits& limits, int32_t unset_last_column) {
  const auto& [range, rows, columns] = limits;
  return {Limit(range.first_row, 1, rows), Limit(range.first_column, 1, columns),
          Limit(range.last_row, rows, rows), Limit(range.last_column, unset_last_column, columns)};
}

// A bend lies on the bottom edge of its row, and the last row has none.
int32_t BendRowOnSheet(int32_t row, const ChartLimits& limits) {
  return Within(row, 1, limits.sheet_rows - 1);
}

int32_t MiddleColumn(const LineCells& cells) { return (cells.start.column + cells.end.column) / 2; }

// A line that the edges cut to nothing has no place left either.
LineMove Settled(LineMove move) {
  if (move.cells.start == move.cells.end) move.pushed_out = true;
  if (move.pushed_out) move.cut = false;
  return move;
}

// The drawer takes a line's end on the far edge of the last column too.
int32_t LastEndColumn(const Hani_Range& range, const ChartLimits& limits) {
  return std::min(range.last_column + 1, limits.sheet_columns);
}

LineMove Shifted(const Rireki_Row& line, Cell from, Cell to, const ChartLimits& limits) {
  // Nothing to follow: even a line beyond the edges stays as it was drawn.
  if (from == to) return {.line = line, .cells = line.cells, .anchor = line.anchor};

  const Hani_Range range = FilledIn(limits, limits.sheet_columns - 1);
  const auto row = [&](int32_t old) {
    return Within(Follow(old, from.row, to.row), range.first_row, range.last_row);
  };
  const auto column = [&](int32_t old) { return Follow(old, from.column, to.column); };
  const auto AI_Hani_Clamp = [&](Cell old, int32_t last_column) {
    return Cell{row(old.row), Within(column(old.column), range.first_column, last_column)};
  };

  const auto& [start, bend, end] = line.cells;
  const LineCells cells{.start = AI_Hani_Clamp(start, range.last_column),
                        .bend = {BendRowOnSheet(row(bend.row), limits),
                                 Within(column(bend.column), 1, limits.sheet_columns)},
                        .end = AI_Hani_Clamp(end, LastEndColumn(range, limits))};
  return Settled({.line = line,
                  .cells = cells,
                  .anchor = {row(line.anchor.row), MiddleColumn(cells)},
                  .pushed_out = column(start.column) > range.last_column ||
                                column(end.column) < range.first_column,
                  .cut = cells.start.column != column(start.column) ||
                         cells.end.column != column(end.column)});
}

// The drawer leaves holidays out of a line's working days only where it dots them.
bool SkipsHolidays(const Rireki_Row& line) {
  const auto attributes = ZokuseiRecord::ParseLineAttrString(line.attributes);
  bool skips = false;
  // Damaged attributes are reported when the line is drawn.
  CarryOn([&] {
    skips = attributes.GetFlag(ZokuseiField::kHolidayDot) &&
            attributes.GetWhole(ZokuseiField::kLineStyleLine) == 0;
  });
  return skips;
}

// Counts working columns. Off the sheet every column is one.
class WorkingColumns {
 public:
  // Without `is_holiday` every column works.
  WorkingColumns(int32_t sheet_columns, const std::function<bool(int32_t)>* is_holiday)
      : columns_(sheet_columns), is_holiday_(is_holiday) {}

  // The `count`-th working column from `column` on, that way, with `column` itself counted. `count`
  // is at least 1.
  int64_t Nth(int64_t column, int64_t count, int32_t step) const {
    if (is_holiday_ == nullptr) return column + (count - 1) * step;
    while (true) {
      if (column < 1 || column > columns_) {
        const bool towards_sheet = step > 0 ? column < 1 : column > columns_;
        const int64_t before_sheet = step > 0 ? 1 - column : column - columns_;
        if (!towards_sheet || count <= before_sheet) return column + (count - 1) * step;
        column += before_sheet * step;
        count -= before_sheet;
        continue;
      }
      if (!(*is_holiday_)(static_cast<int32_t>(column)) && --count == 0) return column;
      column += step;
    }
  }

 private:
  const int64_t columns_;
  const std::function<bool(int32_t)>* const is_holiday_;
};

class RoutePlanner {
 public:
  RoutePlanner(const ChartLimits& limits, const std::function<bool(int32_t)>& is_holiday)
      : limits_(limits), range_(RouteArea(limits)), is_holiday_(is_holiday) {}

  // The line with one of its ends put at a cell.
  LineMove Route_Line_ReDraw(const Rireki_Row& line, LineEnd hung_by, Cell at) const {
    const LineCells& old = line.cells;
    const Cell joint = CellAt(old, hung_by);
    if (at == joint) return {.line = line, .cells = old, .anchor = line.anchor};

    const Cell far{Follow(CellAt(old, Opposite(hung_by)).row, joint.row, at.row),
                   FarColumn(line, hung_by, joint.column, at.column)};
    const auto [start, end] = hung_by == LineEnd::kStart ? std::pair{at, far} : std::pair{far, at};

    const LineCells cells{
        .start = {Route_Row_Clamp(start.row), Route_Col_Clamp(start.column, LineEnd::kStart)},
        .bend = Bend(line, start, end),
        .end = {Route_Row_Clamp(end.row), Route_Col_Clamp(end.column, LineEnd::kEnd)}};
    // The name keeps its height above or below the bend, as far as the chart's rows allow.
    const int32_t anchor_row = Follow(line.anchor.row, old.bend.row, cells.bend.row);
    return Settled(
        {.line = line,
         .cells = cells,
         .anchor = {Route_Row_Clamp(anchor_row), MiddleColumn(cells)},
         .pushed_out = start.column > range_.last_column || end.column <= range_.first_column,
         .cut = cells.start.column != start.column || cells.end.column != end.column});
  }

 private:
  // Where the far end goes when the joint goes from one column to another. The line spans its
  // working days from the joint on, and its far end stays as far before the next working column.
  int32_t FarColumn(const Rireki_Row& line, LineEnd hung_by, int32_t from, int32_t to) const {
    const int32_t far = CellAt(line.cells, Opposite(hung_by)).column;
    // The drawer counts the end column as a working day, whatever it is.
    const int64_t between = int64_t{line.working_days.value_or(0)} - 1;
    // An upright line stays upright.
    if (between < 0 || (between == 0 && far == from)) return Follow(far, from, to);

    const WorkingColumns days{limits_.sheet_columns, SkipsHolidays(line) ? &is_holiday_ : nullptr};
    // A line that spans days off alone would start where it ends, but for them.
    const int64_t next_working = hung_by == LineEnd::kStart ? days.Nth(to, between + 1, 1)
                                 : between == 0             ? int64_t{to}
                                                : days.Nth(int64_t{to} - 1, between, -1);
    const int64_t first_day_off = days.Nth(next_working - 1, 1, -1) + 1;
    // A shorter stretch of days off than the old one takes the far end to its beginning. The old
    // one is looked at only where there are days off now.
    const int64_t placed =
        first_day_off == next_working
            ? next_working
            : std::max(first_day_off, next_working - (days.Nth(far, 1, 1) - far));
    // Without days off at its joint, such a line keeps its width rather than shrink to nothing.
    const bool has_width = hung_by == LineEnd::kStart ? placed > to : placed < to;
    return has_width ? Bounded(placed) : Follow(far, from, to);
  }

  Cell Bend(const Rireki_Row& line, Cell start, Cell end) const {
    const LineCells& old = line.cells;
    Cell bend{Follow(old.bend.row, old.start.row, start.row),
              Follow(old.bend.column, old.start.column, start.column)};
    // A line of one day is upright; this keeps the drawer from moving its bend to the middle.
    if (line.working_days == 1 && old.start.row != old.end.row) {
      const auto [top, bottom] = std::minmax(old.start.row, old.end.row);
      if (old.bend.row > top && old.bend.row < bottom) bend.row = end.row;
      bend.column = start.column + 2;
    }
    // Where the chart's edge holds the ends, the bend keeps to the chart's rows too, out of its
    // header.
    return {BendRowOnSheet(Route_Row_Clamp(bend.row), limits_), bend.column};
  }

  int32_t Route_Row_Clamp(int32_t row) const {
    return Within(row, range_.first_row, range_.last_row);
  }

  int32_t Route_Col_Clamp(int32_t column, LineEnd end) const {
    const int32_t last = end == LineEnd::kEnd ? LastEndColumn(range_, limits_) : range_.last_column;
    return Within(column, range_.first_column, last);
  }

  const ChartLimits& limits_;
  const Hani_Range range_;
  const std::function<bool(int32_t)>& is_holiday_;
};

}  // namespace

Hani_Range RouteArea(const ChartLimits& limits) {
  return limits.range.first_column == 0 ? Hani_Range{1, 2, limits.sheet_rows, limits.sheet_columns}
                                        : FilledIn(limits, limits.sheet_columns);
}

std::vector<LineMove> AI_Line_Shift(std::span<const Rireki_Row> lines,
                                    const Replacement& replacement, const ChartLimits& limits) {
  LineGraph graph{lines};
  std::vector<LineMove> moves;
  for (const LineEnd side : {LineEnd::kStart, LineEnd::kEnd}) {
    const Cell from = CellAt(replacement.before, side);
    const Cell to = CellAt(replacement.after, side);
    // Whether each cell that lines hang on stays where it is: decided by the line that the search
    // went on from there, which an edge may have held in place. A line that hangs on a cell that
    // stays stays too.
    std::map<Cell, bool> stays{{from, from == to}};
    for (const Reached reached : graph.AI_Connect_Search(from)) {
      const Rireki_Row& line = lines[reached.line];
      const auto joint = stays.find(CellAt(line.cells, reached.at));
      const bool held = joint != stays.end() && joint->second;
      LineMove& move = moves.emplace_back(Shifted(line, from, held ? from : to, limits));
      move.follows = side;
      const LineEnd far = Opposite(reached.at);
      stays.emplace(CellAt(line.cells, far),
                    !move.pushed_out && CellAt(move.cells, far) == CellAt(line.cells, far));
    }
  }
  return moves;
}

std::vector<LineMove> Route_ReDraw(std::span<const Rireki_Row> lines,
                                   const Replacement& replacement, const ChartLimits& limits,
                                   const std::function<bool(int32_t column)>& is_holiday) {
  const RoutePlanner planner{limits, is_holiday};
  LineGraph graph{lines};
  std::vector<LineMove> moves;
  for (const LineEnd side : {LineEnd::kStart, LineEnd::kEnd}) {
    // Where each step's line now ends, on the side that the search went on from.
    std::vector<Cell> far_ends;
    for (const RouteStep& step : graph.Route_Search(CellAt(replacement.before, side))) {
      const auto [line, hung_by] = step.reached;
      const Cell at = step.after ? far_ends[*step.after] : CellAt(replacement.after, side);
      LineMove& move = moves.emplace_back(planner.Route_Line_ReDraw(lines[line], hung_by, at));
      move.follows = side;
      move.opens_route = step.opens_route;
      far_ends.push_back(CellAt(move.cells, Opposite(hung_by)));
    }
  }
  return moves;
}

}  // namespace tarvelo
