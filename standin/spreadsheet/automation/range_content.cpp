// The Range object: reading, writing, copying and deleting its contents.
#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

using tarvelo::Array;

// Larger blocks are refused with an out-of-memory error before a table is built or a cell entered.
// With 1,048,576 rows to a sheet, 19 whole columns still pass and 20 do not.
constexpr int64_t kLargestBlock = 20'000'000;
constexpr int kFirstVersionThatSpills = 16;
constexpr tarvelo::CellError kNotAvailable{2042};

void CheckSize(const Area& area) {
  if (area.CellCount() > kLargestBlock) throw tarvelo::Error(tarvelo::kOutOfMemory);
}

// A single cell gives a scalar, and several a table with base 1.
template <class Read>
Variant ReadBlock(const Cells& cells, const Variant& blank, const Read& read) {
  // Reading looks at the first area alone, while SetValue writes to every area of the range.
  const Area& area = cells.First();
  if (area.CellCount() == 1) return read(area.first_row, area.first_column);
  CheckSize(area);
  Array table = Array::Table(area.RowCount(), area.ColumnCount(), 1);
  // The loop below visits filled cells only, so the others must hold `blank` beforehand. An Empty
  // blank needs no pass, which spares large and mostly empty areas a second walk.
  for (int32_t row = 1; !blank.IsEmpty() && row <= table.Rows(); ++row) {
    for (int32_t column = 1; column <= table.Columns(); ++column) table.At(row, column) = blank;
  }
  // Sheet positions become table positions from 1: in an area that starts at row 5, a cell in row
  // 7 goes to table row 3.
  for (const auto [row, column] : cells.sheet->FilledCells(area)) {
    table.At(row - area.first_row + 1, column - area.first_column + 1) = read(row, column);
  }
  return table;
}

// A list is a row. A single row or column repeats; cells beyond a larger array get #N/A.
Variant ItemFor(const Array& array, int32_t row, int32_t column) {
  const int32_t rows = array.IsTable() ? array.Rows() : 1;
  const int32_t columns = array.IsTable() ? array.Columns() : array.Rows();
  // Pinning the index to 0 is what repeats a single row or column, so it has to come before the
  // bounds check. A 1 by 3 array put into 2 by 4 cells gives both rows the same three items, and
  // column index 3 gets #N/A.
  if (rows == 1) row = 0;
  if (columns == 1) column = 0;
  if (row >= rows || column >= columns) return kNotAvailable;
  // Items are taken row by row from 0, whatever base the array has: row 1, column 2 of a
  // three-column table is item 5. The cast comes before the multiplication so that the product is
  // not formed in 32 bits.
  return array.Items()[static_cast<size_t>(row) * columns + column];
}

void EnterAll(Sheet& sheet, const Area& area, const Variant& value) {
  // Empty and zero-length text clear the cells instead of being entered. This comes before the
  // size check, so an area of more than kLargestBlock cells can still be cleared.
  if (value.IsEmpty() || value == Variant{u""}) return sheet.ClearContents(area);
  CheckSize(area);
  for (int32_t row = 0; row < area.RowCount(); ++row) {
    for (int32_t column = 0; column < area.ColumnCount(); ++column) {
      sheet.Enter(area.first_row + row, area.first_column + column,
                  value.IsArray() ? ItemFor(value.AsArray(), row, column) : value);
    }
  }
}

Variant FormulasR1C1(Cells& self) {
  return ReadBlock(self, u"", [&](int32_t row, int32_t column) {
    // A cell with a formula answers with the text it stores, and the rest fall back to what
    // FormulaAt gives.
    const Cell* cell = self.sheet->CellAt(row, column);
    return cell && !cell->formula.empty() ? cell->formula : self.sheet->FormulaAt(row, column);
  });
}

Variant Values2(Cells& self) {
  return ReadBlock(self, {}, [&](int32_t row, int32_t column) {
    const Variant value = self.sheet->ValueAt(row, column);
    // Dates become their serial number here. This is the one difference from ValueOf.
    const auto* date = value.If<tarvelo::Date>();
    return date ? Variant{date->serial} : value;
  });
}

// What all cells answer, or Null. `read` gets no position for the empty ones.
template <class Read>
Variant CommonOfCells(const Cells& cells, const Read& read) {
  std::vector<std::optional<CellPosition>> positions;
  for (const CellPosition cell : cells.sheet->FilledCells(cells.First())) positions.push_back(cell);
  // One entry without a position stands for all the empty cells. In 1,000 cells with 3 filled,
  // `read` has 4 positions to answer for, not 1,000.
  if (std::ssize(positions) < cells.First().CellCount()) positions.emplace_back();
  return Common(positions, read);
}

// The top left cell of the first area answers for the whole range, and a position with no cell
// counts as kNo.
ArrayFormula ArrayFormulaOf(const Cells& cells) {
  const Cell* cell = cells.sheet->CellAt(cells.First().first_row, cells.First().first_column);
  return cell ? cell->array : ArrayFormula::kNo;
}

// Widened gives a different area when a merge reaches past the edge, so any difference means that
// only part of a merge is covered.
void RequireWholeMerges(const Sheet& sheet, const Area& area) {
  if (sheet.Widened(area) != area) Refuse(u"結合されたセルの一部を変更することはできません。");
}

void ClearContents(Cells& self) {
  for (const Area& area : self.areas) {
    RequireWholeMerges(*self.sheet, area);
    self.Unprotected().ClearContents(area);
  }
}

void Copy(Cells& self, const Args& arguments) {
  if (self.areas.size() > 1) Refuse(u"この操作は複数の選択範囲に対しては機能しません。");
  if (arguments.Has(0)) return PasteCells(*self.sheet, self.First(), Unwrap<Cells>(arguments[0]));
  // Without a destination, the clipboard gets the sheet and the area, not the contents of the
  // cells.
  self.App().clipboard = Application::Clipboard{self.sheet, self.First()};
}

// Repeats the source. Series of constants are not continued.
void AutoFill(Cells& self, const Args& arguments) {
  // The result is dropped: the call is there to reject a fill type other than 0 or 1. Both
  // accepted types repeat the source in the same way.
  OneOf(arguments.IntOr(1, 0), {0, 1});
  const Cells& destination = Unwrap<Cells>(arguments[0]);
  const Area& from = self.First();
  const Area& to = destination.First();
  // Exactly one side may differ. A1:A2 can fill A1:A10, but neither A1:B10, where both sides grow,
  // nor A1:A2 itself, where none does.
  const bool grows_one_way =
      (to.RowCount() == from.RowCount()) != (to.ColumnCount() == from.ColumnCount());
  if (destination.sheet != self.sheet || !to.Contains(from) || to.TopLeft() != from.TopLeft() ||
      !grows_one_way) {
    Refuse(u"Range クラスの AutoFill メソッドが失敗しました。");
  }
  self.Unprotected().CopyFrom(*self.sheet, from, to);
}

void DeleteRows(Cells& self) {
  // The areas are sorted in a copy, lowest on the sheet first, because a deletion moves up the
  // rows below it. With rows 2 and 5 chosen, 5 goes first and row 2 is still in its place; the
  // other way round, the old row 6 would go instead of 5.
  std::vector<Area> areas = self.areas;
  std::sort(areas.begin(), areas.end(),
            [](const Area& left, const Area& right) { return left.first_row > right.first_row; });
  for (const Area& area : areas) {
    if (area.ColumnCount() != self.sheet->columns.Count())
      Refuse(u"削除できるのは行全体だけです。");
    self.Unprotected().DeleteRows(area.first_row, area.last_row);
  }
}

}  // namespace

Variant ValueOf(const Cells& cells) {
  return ReadBlock(cells, {},
                   [&](int32_t row, int32_t column) { return cells.sheet->ValueAt(row, column); });
}

void SetValue(const Cells& cells, const Variant& value) {
  // A range given as the value is replaced by its values, which are a scalar or a table, so this
  // recurs once.
  if (value.IsObject()) return SetValue(cells, ValueOf(Unwrap<Cells>(value)));
  // Each area is filled from the array's first item again; the array does not run on from one area
  // to the next.
  for (const Area& area : cells.areas) EnterAll(cells.Unprotected(), area, value);
}

// Along each side, the copy repeats if it fits a whole number of times and is made once otherwise.
void PasteCells(const Sheet& source, const Area& from, const Cells& target) {
  // A 2 by 3 source on a 4 by 5 target keeps the 4 rows, for two copies, and cuts the columns to
  // 3. A target of one cell grows to the size of the source, since 1 % 2 is not 0.
  Area to = target.First();
  if (to.RowCount() % from.RowCount() != 0) to.last_row = to.first_row + from.RowCount() - 1;
  if (to.ColumnCount() % from.ColumnCount() != 0) {
    to.last_column = to.first_column + from.ColumnCount() - 1;
  }
  // The merges are checked on the adjusted area, which can be larger than the target that was
  // given.
  RequireWholeMerges(*target.sheet, target.With(to).First());
  target.Unprotected().CopyFrom(source, from, to);
}

void AddContentMembers(Class<Cells>& members) {
  using Position = std::optional<CellPosition>;
  members.Property("Value", ValueOf, SetValue);
  members.Property("Value2", Values2, SetValue);
  members.Property(
      "Formula",
      [](Cells& self) {
        return ReadBlock(self, u"", [&](int32_t row, int32_t column) {
          return self.sheet->FormulaAt(row, column);
        });
      },
      SetValue);
  // Entry takes a formula in either notation.
  members.Property("FormulaR1C1", FormulasR1C1, SetValue);
  members.ReadOnly("HasFormula", [](Cells& self) {
    return CommonOfCells(self, [&](const Position& cell) {
      // Empty cells count as having no formula, so a range of formulas and blanks has no common
      // answer and gives Null.
      return cell && !self.sheet->CellAt(cell->row, cell->column)->formula.empty();
    });
  });
  members.ReadOnly("HasArray",
                   [](Cells& self) { return ArrayFormulaOf(self) == ArrayFormula::kEntered; });
  members.ReadOnly("SavedAsArray", [](Cells& self) {
    // Older versions answer as if the member did not exist. From version 16 it is true for each
    // kind of array formula, where HasArray accepts kEntered alone.
    if (self.App().version < kFirstVersionThatSpills) throw tarvelo::Error(tarvelo::kUnknownMember);
    return ArrayFormulaOf(self) != ArrayFormula::kNo;
  });
  members.ReadOnly("PrefixCharacter", [](Cells& self) {
    const Cell* cell = self.sheet->CellAt(self.First().first_row, self.First().first_column);
    return cell && cell->prefixed ? u"'" : u"";
  });
  members.ReadOnly("Text", [](Cells& self) {
    return CommonOfCells(self, [&](const Position& cell) {
      return cell ? self.sheet->TextAt(cell->row, cell->column) : Text{};
    });
  });
  members.Action("ClearContents", 0, ClearContents);
  members.Action("Copy", 1, Copy);
  members.Action("AutoFill", 2, AutoFill);
  members.Action("Delete", 1, DeleteRows);
}

}  // namespace standin
