// A worksheet: formats, borders, merged areas and copying.
#include <unordered_map>

#include "spreadsheet/model/sheet.h"

namespace standin {
namespace {

// Where the lines of one border of a block are stored.
struct BorderPlace {
  // May lie outside the block, even one past the sheet's last row or column, which Runs allows.
  Area cells;
  Border CellFormat::*line;
};

BorderPlace PlaceOf(const Area& area, Edge edge) {
  const auto [top, left, bottom, right] = area;
  switch (edge) {
    case Edge::kLeft:
      return {{top, left, bottom, left}, &CellFormat::left};
    case Edge::kRight:
      // Of its four sides a cell stores just the left and top, so the right border of B2:C3 is the
      // left line of D2:D3.
      return {{top, right + 1, bottom, right + 1}, &CellFormat::left};
    case Edge::kInsideVertical:
      return {{top, left + 1, bottom, right}, &CellFormat::left};
    case Edge::kTop:
      return {{top, left, top, right}, &CellFormat::top};
    case Edge::kBottom:
      return {{bottom + 1, left, bottom + 1, right}, &CellFormat::top};
    case Edge::kInsideHorizontal:
      return {{top + 1, left, bottom, right}, &CellFormat::top};
    case Edge::kDiagonalDown:
      return {area, &CellFormat::diagonal_down};
    case Edge::kDiagonalUp:
      break;
  }
  return {area, &CellFormat::diagonal_up};
}

// All that copying takes along, held apart from the sheet so that it may land on its own source.
class Snapshot {
 public:
  Snapshot(const Sheet& sheet, const Area& area) : area_(area) {
    for (const CellPosition cell : sheet.FilledCells(area)) {
      cells_.emplace_back(cell, *sheet.CellAt(cell.row, cell.column));
    }
    // The right and bottom borders are stored in the cells just beyond the area.
    const Area with_far_edges{area.first_row, area.first_column, area.last_row + 1,
                              area.last_column + 1};
    // The pointers lead into the source's known_formats_, from which nothing is removed, so they
    // hold while the target changes.
    sheet.Formats().Visit(with_far_edges, [&](const Area& block, const CellFormat* format) {
      formats_.emplace_back(block, format);
    });
    merges_ = sheet.MergesIn(area);
  }

  // Moved by so many rows and columns, and cut to a block.
  void Paste(Sheet& sheet, int32_t rows, int32_t columns, const Area& limit) const {
    const Area target = area_.Moved(rows, columns).Within(limit);
    // Unmerging first frees the whole target, and merging comes last so that the cells are in
    // place when Merge picks the content to keep.
    sheet.Unmerge(target);
    sheet.ClearContents(target);
    for (const auto& [block, format] : formats_) {
      PasteFormat(sheet, block.Moved(rows, columns), *format, target);
    }
    for (const auto& [position, cell] : cells_) {
      const Area place = Area::Of(position).Moved(rows, columns);
      if (target.Contains(place)) sheet.Store(place.first_row, place.first_column, cell);
    }
    for (const Area& merged : merges_) {
      if (target.Contains(merged.Moved(rows, columns))) sheet.Merge(merged.Moved(rows, columns));
    }
  }

 private:
  // The cells beyond the target take only the line that they share with it.
  static void PasteFormat(Sheet& sheet, const Area& block, const CellFormat& format,
                          const Area& target) {
    sheet.ChangeFormat(block.Within(target), [&](CellFormat& own) { own = format; });
    for (const Edge edge : {Edge::kRight, Edge::kBottom}) {
      const BorderPlace place = PlaceOf(target, edge);
      // After a paste to B2:C3, D2:D3 gets a new left line and keeps the rest of its format.
      sheet.ChangeFormat(block.Within(place.cells),
                         [&](CellFormat& own) { own.*place.line = format.*place.line; });
    }
  }

  Area area_;
  std::vector<std::pair<CellPosition, Cell>> cells_;
  std::vector<std::pair<Area, const CellFormat*>> formats_;
  std::vector<Area> merges_;
};

}  // namespace

void Sheet::ChangeFormat(const Area& area, const std::function<void(CellFormat&)>& edit) {
  if (area.IsEmpty()) return;
  std::unordered_map<const CellFormat*, const CellFormat*> results;
  const CellFormat* last_before = nullptr;
  const CellFormat* last_after = nullptr;
  // The edit runs once for each distinct format, not for each cell, so its result must depend on
  // nothing but the format it is given.
  formats_.Change(area, [&](const CellFormat*& format) {
    if (format != last_before) {
      const CellFormat*& result = results[format];
      if (!result) {
        CellFormat changed = *format;
        edit(changed);
        // The insert returns an equal format if one is known, which keeps one pointer for each
        // format.
        result = &*known_formats_.insert(std::move(changed)).first;
      }
      last_before = format;
      last_after = result;
    }
    format = last_after;
  });
}

const Border& Sheet::BorderAt(int32_t row, int32_t column, Edge edge) const {
  const BorderPlace place = PlaceOf(Area::Of({row, column}), edge);
  return FormatAt(place.cells.first_row, place.cells.first_column).*place.line;
}

std::vector<Border> Sheet::BordersOf(const Area& area, Edge edge) const {
  const BorderPlace place = PlaceOf(area, edge);
  // An inside border of a single row or column has no lines; callers still get one default border.
  if (place.cells.IsEmpty()) return {Border{}};
  std::vector<Border> lines;
  formats_.Visit(place.cells, [&](const Area&, const CellFormat* format) {
    lines.push_back(format->*place.line);
  });
  return lines;
}

void Sheet::ChangeBorder(const Area& area, Edge edge, const std::function<void(Border&)>& edit) {
  const BorderPlace place = PlaceOf(area, edge);
  // Setting the right border of column C also sets the left one of D, as both are the same line.
  ChangeFormat(place.cells, [&](CellFormat& format) { edit(format.*place.line); });
}

std::vector<Area> Sheet::MergesIn(const Area& area) const {
  std::vector<Area> found;
  // With B2:C3 merged and B3:D5 asked for, the cut area and the block both start at B3. The result
  // is the whole B2:C3.
  merges_.Visit(area, [&](const Area& block, const std::optional<Area>& merged) {
    // An area may span several blocks; only one of them starts where it enters.
    if (merged && merged->Within(area).TopLeft() == block.TopLeft()) found.push_back(*merged);
  });
  return found;
}

Area Sheet::Widened(Area area) const {
  for (;;) {
    Area wider = area;
    // Growing can reach further merged areas, hence the loop: with C2:C4 and B4:B6 merged, B2:C2
    // grows to B2:C4 and then to B2:C6.
    for (const Area& merged : MergesIn(area)) wider = wider.Around(merged);
    if (wider == area) return area;
    area = wider;
  }
}

void Sheet::Merge(const Area& area) {
  const Area whole = Widened(area);
  if (whole.CellCount() == 1) return;
  if (const auto filled = FilledCells(whole); !filled.empty()) {
    // Copied before the clearing erases it. With B1 and A2 filled in A1:B2, B1 comes first in row
    // order and moves to A1, and A2 is lost.
    Cell survivor = *CellAt(filled[0].row, filled[0].column);
    ClearContents(whole);
    Store(whole.first_row, whole.first_column, std::move(survivor));
  }
  merges_.Change(whole, [&](std::optional<Area>& merged) { merged = whole; });
}

void Sheet::Unmerge(const Area& area) {
  for (const Area& whole : MergesIn(area)) {
    merges_.Change(whole, [](std::optional<Area>& merged) { merged.reset(); });
  }
}

void Sheet::CopyFrom(const Sheet& source, const Area& from, const Area& to) {
  // Taken before the first paste, which may overwrite the source.
  const Snapshot snapshot{source, from};
  // Copying A1:B2 to D1:F2 pastes at D and F, and Paste cuts the second copy to column F. The
  // source needs at least one row and one column, or the loops would not advance.
  for (int32_t row = to.first_row; row <= to.last_row; row += from.RowCount()) {
    for (int32_t column = to.first_column; column <= to.last_column; column += from.ColumnCount()) {
      snapshot.Paste(*this, row - from.first_row, column - from.first_column, to);
    }
  }
}

}  // namespace standin
