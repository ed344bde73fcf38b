// A worksheet: its geometry and the contents of its cells.
#include "spreadsheet/model/sheet.h"

#include <cmath>

#include "runtime/scope.h"
#include "spreadsheet/model/entry.h"
#include "spreadsheet/model/formula.h"
#include "spreadsheet/model/number_format.h"
#include "spreadsheet/model/reference.h"
#include "spreadsheet/model/refusal.h"

namespace standin {
namespace {

using RowCells = std::map<int32_t, Cell>;

// A row height is in points, a column width in characters of the standard font.
constexpr double kStandardRowHeight = 13.5;
constexpr double kStandardColumnWidth = 8.38;
constexpr size_t kDeepestFormulaChain = 400;

double RowPoints(double height) { return height; }

// A column is a whole number of pixels wide: its digits in the standard font, and a padding.
double ColumnPoints(double characters) {
  constexpr double kDigitPixels = 8;
  constexpr double kPaddingPixels = 5;
  constexpr double kPointsPerPixel = 0.75;
  // The padding shrinks with widths below 1, so that width 0 gives no points. The standard 8.38
  // gives 67.04 + 5, rounded to 72 pixels, or 54 points.
  const double padding = std::min(characters, 1.0) * kPaddingPixels;
  return std::round(characters * kDigitPixels + padding) * kPointsPerPixel;
}

}  // namespace

// Every cell starts out pointing at the one default format. known_formats_ is declared before
// formats_, so it is ready when the pointer is taken, and a set never moves its entries.
Sheet::Sheet(Text sheet_name, int32_t row_count, int32_t column_count)
    : name(std::move(sheet_name)),
      rows(row_count, kStandardRowHeight, RowPoints),
      columns(column_count, kStandardColumnWidth, ColumnPoints),
      formats_(&*known_formats_.emplace().first) {}

Box Sheet::BoxOf(const Area& area) const {
  return {static_cast<float>(columns.Start(area.first_column)),
          static_cast<float>(rows.Start(area.first_row)),
          static_cast<float>(columns.Extent(area.first_column, area.last_column)),
          static_cast<float>(rows.Extent(area.first_row, area.last_row))};
}

Area Sheet::UsedArea() const {
  std::optional<Area> used;
  const auto include = [&used](const Area& area) { used = used ? used->Around(area) : area; };
  for (const CellPosition cell : FilledCells(WholeSheet())) include(Area::Of(cell));
  for (const Area& merged : MergesIn(WholeSheet())) include(merged);
  // Equal formats share one entry in known_formats_, so comparing pointers is enough.
  const CellFormat* plain = &*known_formats_.find(CellFormat{});
  formats_.Visit(WholeSheet(), [&](const Area& area, const CellFormat* format) {
    const bool bounded = area.last_row < rows.Count() && area.last_column < columns.Count();
    // A row format can cut a column format into blocks that stop short of the last row. With
    // column B yellow and row 3 red, B1:B2 matches the last cell of B and is left out.
    const bool as_its_lines = format == formats_.At(rows.Count(), area.first_column) ||
                              format == formats_.At(area.first_row, columns.Count());
    if (format != plain && bounded && !as_its_lines) include(area);
  });
  return used.value_or(Area{});
}

const Cell* Sheet::CellAt(int32_t row, int32_t column) const {
  const RowCells& cells = cells_.At(row);
  const auto found = cells.find(column);
  return found == cells.end() ? nullptr : &found->second;
}

Variant Sheet::ValueAt(int32_t row, int32_t column) const {
  Variant value = Compute({row, column});
  const double* number = value.If<double>();
  if (number && *number >= 0 && IsDateFormat(FormatAt(row, column).number_format)) {
    if (const tarvelo::Date date{*number}; date.IsValid()) return date;
  }
  return value;
}

Text Sheet::FormulaAt(int32_t row, int32_t column) const {
  const Cell* cell = CellAt(row, column);
  if (!cell) return {};
  // Formulas are stored in R1C1 notation, relative to their cell, so that copying one needs no
  // rewriting: R[-1]C reads C4 in C5 and D4 in D5.
  return cell->formula.empty() ? ConstantText(cell->constant) : ToA1(cell->formula, {row, column});
}

Text Sheet::TextAt(int32_t row, int32_t column) const {
  return Display(Compute({row, column}), FormatAt(row, column).number_format);
}

std::vector<CellPosition> Sheet::FilledCells(const Area& area) const {
  std::vector<CellPosition> filled;
  // The end of the stretch is ignored: Store gives a filled row a run of its own, so longer
  // stretches hold no cells.
  cells_.Visit(area.first_row, area.last_row, [&](int32_t row, int32_t, const RowCells& cells) {
    const auto end = cells.upper_bound(area.last_column);
    for (auto cell = cells.lower_bound(area.first_column); cell != end; ++cell) {
      filled.push_back({row, cell->first});
    }
  });
  return filled;
}

void Sheet::Enter(int32_t row, int32_t column, const Variant& value) {
  const CellPosition position{row, column};
  const auto& merged = MergeAt(row, column);
  if (merged && merged->TopLeft() != position) return;

  const CellFormat& format = FormatAt(row, column);
  Entry entry = ReadEntry(value, position, format.number_format == kTextFormat);
  // A number format that comes with the entry replaces General, but not one chosen earlier.
  if (!entry.number_format.empty() && format.number_format == kGeneralFormat) {
    ChangeFormat(Area::Of(position),
                 [&](CellFormat& own) { own.number_format = entry.number_format; });
  }
  if (const Text* text = entry.cell.constant.If<Text>(); text && tarvelo::Contains(*text, u"\n")) {
    ChangeFormat(Area::Of(position), [](CellFormat& own) { own.wrap_text = true; });
  }
  Store(row, column, std::move(entry.cell));
}

void Sheet::Store(int32_t row, int32_t column, Cell cell) {
  // Changing a single row splits it off from the rows around it, so the edit runs once and may
  // move the cell.
  cells_.Change(row, row, [&](RowCells& cells) {
    if (cell.constant.IsEmpty() && cell.formula.empty()) {
      cells.erase(column);
    } else {
      cells.insert_or_assign(column, std::move(cell));
    }
  });
}

void Sheet::ClearContents(const Area& area) {
  for (const CellPosition cell : FilledCells(area)) Store(cell.row, cell.column, {});
}

void Sheet::DeleteRows(int32_t first, int32_t last) {
  const Area affected{first, 1, rows.Count(), columns.Count()};
  const std::vector<Area> merged_areas = MergesIn(affected);
  // Merged areas are stored as positions on the sheet, so they are lifted before the rows shift
  // and put back at their new place.
  for (const Area& merged : merged_areas) Unmerge(merged);

  cells_.Remove(first, last);
  formats_.RemoveRows(first, last);
  rows.Remove(first, last);

  const auto deleted_above = [&](int32_t row) {
    return std::clamp(row - first, 0, last - first + 1);
  };
  for (Area merged : merged_areas) {
    merged.first_row -= deleted_above(merged.first_row);
    // With rows 3 to 4 deleted, a merge over rows 2 to 6 ends at 6 - 2 = 4. One over rows 3 to 4
    // gets first row 3 and last row 2, and is dropped.
    merged.last_row -= deleted_above(merged.last_row + 1);
    if (!merged.IsEmpty()) Merge(merged);
  }
}

Variant Sheet::Compute(CellPosition position) const {
  const Cell* cell = CellAt(position.row, position.column);
  if (!cell) return {};
  if (cell->formula.empty()) return cell->constant;

  if (computing_.size() >= kDeepestFormulaChain) Refuse(u"数式の参照が深すぎます。");
  // Excel takes a circular reference as zero.
  if (!computing_.insert(cell).second) return 0.0;
  // Runs on exceptions too, so a refusal further down leaves no cell marked as being worked out.
  const tarvelo::ScopeExit done{[&] { computing_.erase(cell); }};
  const auto read = [this](const Area& area) {
    std::vector<Variant> values;
    // Blank cells are left out, and formulas are worked out by recursion, with no results kept
    // between calls.
    for (const CellPosition filled : FilledCells(area)) values.push_back(Compute(filled));
    return values;
  };
  return Evaluate(cell->formula, position, read).value_or(kNameError);
}

}  // namespace standin
