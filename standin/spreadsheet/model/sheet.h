// A worksheet: its cells, formats, shapes and selection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "spreadsheet/model/axis.h"
#include "spreadsheet/model/cell.h"
#include "spreadsheet/model/runs.h"
#include "spreadsheet/model/shape.h"

namespace standin {

struct Selection {
  // The cells stay remembered while shapes are selected.
  std::vector<Area> areas{Area{}};
  CellPosition active_cell;
  std::vector<ShapePtr> shapes;
};

class Sheet {
 public:
  Sheet(Text sheet_name, int32_t row_count, int32_t column_count);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  Area WholeSheet() const { return {1, 1, rows.Count(), columns.Count()}; }
  Box BoxOf(const Area& area) const;
  // Around all contents, and all formats but those of whole rows and columns. A1 when empty.
  Area UsedArea() const;

  // Null for an empty cell.
  const Cell* CellAt(int32_t row, int32_t column) const;
  // As Excel's Value: formulas are worked out, and a number in a date format is a date.
  Variant ValueAt(int32_t row, int32_t column) const;
  // As Excel's Formula: in A1 notation, or the constant as text.
  Text FormulaAt(int32_t row, int32_t column) const;
  // What the cell displays.
  Text TextAt(int32_t row, int32_t column) const;
  // The cells that are not empty, row by row.
  std::vector<CellPosition> FilledCells(const Area& area) const;

  // Takes a value as if it were typed; Empty and "" clear the cell.
  void Enter(int32_t row, int32_t column, const Variant& value);
  void Store(int32_t row, int32_t column, Cell cell);
  void ClearContents(const Area& area);

  const CellFormat& FormatAt(int32_t row, int32_t column) const {
    return *formats_.At(row, column);
  }
  const Grid<const CellFormat*>& Formats() const { return formats_; }
  void ChangeFormat(const Area& area, const std::function<void(CellFormat&)>& edit);
  // For a cell's four edges and two diagonals.
  const Border& BorderAt(int32_t row, int32_t column, Edge edge) const;
  // The lines that make up one border of a block.
  std::vector<Border> BordersOf(const Area& area, Edge edge) const;
  void ChangeBorder(const Area& area, Edge edge, const std::function<void(Border&)>& edit);

  const std::optional<Area>& MergeAt(int32_t row, int32_t column) const {
    return merges_.At(row, column);
  }
  // The merged areas that reach into a block.
  std::vector<Area> MergesIn(const Area& area) const;
  // The block, grown until it cuts no merged area.
  Area Widened(Area area) const;
  // Only the first content survives, in the top left cell.
  void Merge(const Area& area);
  void Unmerge(const Area& area);

  // Copies contents, formats and merged areas, repeating the source over a larger target.
  void CopyFrom(const Sheet& source, const Area& from, const Area& to);
  // The rows below move up. Formulas and shapes are not adjusted.
  void DeleteRows(int32_t first, int32_t last);

  Text name;
  // Empty for a new sheet until the Visual Basic project is touched.
  Text code_name;
  // Its place in the order of creation, from which the code name is made.
  int ordinal = 1;
  bool visible = true;
  bool protect_contents = false;
  bool display_gridlines = true;
  bool deleted = false;
  Axis rows;
  Axis columns;
  ShapeList shapes;
  Selection selection;
  // What has been set, by Excel's property names.
  std::map<std::string, Variant> page_setup;

 private:
  // A constant or the result of a formula, with dates as numbers.
  Variant Compute(CellPosition position) const;

  // A row that holds cells is always a run of its own.
  Runs<std::map<int32_t, Cell>> cells_;
  // Each format is kept once, and the cells point at it.
  std::set<CellFormat> known_formats_;
  Grid<const CellFormat*> formats_;
  Grid<std::optional<Area>> merges_;
  // The formulas being worked out, to notice a circular reference.
  mutable std::set<const Cell*> computing_;
};

using SheetPtr = std::shared_ptr<Sheet>;

}  // namespace standin
