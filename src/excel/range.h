// Cells: their contents, their place and their formats.
#pragma once

#include <vector>

#include "excel/font.h"
#include "excel/geometry.h"
#include "excel/wrapper.h"

namespace tarvelo::excel {

// The value that enters a text as it is, where Excel would read it as a number, date or formula.
Variant Literal(TextView text);

// The plain getters fail when the cells differ in their property.
class Interior : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Color() const;
  std::optional<int32_t> CommonColor() const;
  void SetColor(int32_t color) const;
  // xlNone for a cell without a fill.
  int32_t ColorIndex() const;
  std::optional<int32_t> CommonColorIndex() const;
  void SetColorIndex(int32_t index) const;
  int32_t Pattern() const;
  std::optional<int32_t> CommonPattern() const;
  void SetPattern(int32_t pattern) const;
  void SetPatternColor(int32_t color) const;
};

class Border : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // xlNone where there is no line.
  int32_t LineStyle() const;
  std::optional<int32_t> CommonLineStyle() const;
  void SetLineStyle(int32_t style) const;
  void SetWeight(int32_t weight) const;
};

class Range : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // The first row and column, and the size, of the first area.
  int32_t Row() const;
  int32_t Column() const;
  int32_t RowCount() const;
  int32_t ColumnCount() const;
  Area Bounds() const;
  // Overflows for a whole sheet from version 12 on.
  int32_t Count() const;
  // Without "$" signs, such as "B3".
  tarvelo::Text Address() const;

  std::vector<Range> Areas() const;
  // Counted from the range's own top left cell.
  Range Cells(int32_t row, int32_t column) const;
  Range Offset(int32_t rows, int32_t columns) const;
  Range MergeArea() const;
  // For one cell: it lies in a merged area, and is not that area's first.
  bool IsCoveredByMerge() const;
  // The cell that Ctrl and an arrow key lead to.
  Range End(int32_t direction) const;

  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  void SetRowHeight(double points) const;
  void SetColumnWidth(double characters) const;

  // An array for several cells. A cell may hold an error value.
  Variant Value() const;
  // Text is taken as if it were typed. A table fills the cells one by one.
  void SetValue(const Variant& value) const;
  void SetLiteralText(TextView text) const;
  // The first area as a table with base 1, even when it is a single cell.
  Array Values() const;
  // The same with dates and currency as plain numbers, so that no number can overflow.
  Array RawValues() const;
  // A cell's formula, or its constant as text.
  tarvelo::Text Formula() const;
  void SetFormulaR1C1(TextView formula) const;
  bool HasFormula() const;
  // For one cell: its formula was entered as an array, or is of the newer kind that spills.
  bool HasArrayFormula() const;
  // What a cell displays.
  tarvelo::Text Text() const;

  tarvelo::Text NumberFormatLocal() const;
  void SetNumberFormatLocal(TextView format) const;
  void SetHorizontalAlignment(int32_t alignment) const;
  void SetVerticalAlignment(int32_t alignment) const;
  void SetOrientation(int32_t orientation) const;
  void SetWrapText(bool on) const;
  void SetShrinkToFit(bool on) const;
  void SetAddIndent(bool on) const;
  void SetIndentLevel(int32_t level) const;
  void SetMergeCells(bool merged) const;
  excel::Font Font() const;
  excel::Characters Characters(int32_t start, int32_t length) const;
  excel::Interior Interior() const;
  Border Borders(int32_t position) const;

  // Works on the active sheet only. Merged cells widen the selection.
  void Select() const;
  // To the clipboard, for Sheet::Paste.
  void Copy() const;
  void CopyTo(const Range& destination) const;
  // The destination includes this range.
  void AutoFill(const Range& destination) const;
  // For whole rows: those below move up.
  void Delete() const;
};

}  // namespace tarvelo::excel
