// The look of a block of cells as a value, so that layouts can be written as tables.
#include "sheets/cell_format.h"

#include "excel/constants.h"
#include "excel/range.h"

namespace tarvelo {
namespace {

using namespace excel;

// Combines partial cell formats and writes them to a range, leaving alone whatever a format does
// not name. The | operator lays one format over another through Override, which goes through the
// given member pointers and takes the other's value wherever it has one. ApplyFormat then writes
// the result, handing alignment, font and each border to its own helper.
template <class... Property>
void Override(CellFormat& format, const CellFormat& other, Property... properties) {
  ((format.*properties = other.*properties ? other.*properties : format.*properties), ...);
}

void ApplyAlignment(const Range& range, const CellFormat& format) {
  if (format.horizontal) range.SetHorizontalAlignment(*format.horizontal);
  if (format.vertical) range.SetVerticalAlignment(*format.vertical);
  // The test asks whether a value is present, not whether it is true, so a wrap of false is
  // written and switches wrapping off.
  if (format.wrap) range.SetWrapText(*format.wrap);
  if (format.orientation) range.SetOrientation(*format.orientation);
  if (format.add_indent) range.SetAddIndent(*format.add_indent);
  if (format.indent_level) range.SetIndentLevel(*format.indent_level);
  if (format.shrink) range.SetShrinkToFit(*format.shrink);
  if (format.merge) range.SetMergeCells(*format.merge);
}

void ApplyFont(const Range& range, const CellFormat& format) {
  // The range is not asked for its font when there is nothing to set on it.
  if (!format.font_name && !format.font_style && !format.font_size) return;
  const Font font = range.Font();
  if (format.font_name) font.SetName(*format.font_name);
  if (format.font_style) font.SetFontStyle(*format.font_style);
  if (format.font_size) font.SetSize(*format.font_size);
}

void ApplyBorder(const Range& range, int32_t position, const std::optional<BorderLine>& line) {
  // No line given means the border stays as it is, which differs from a line of style xlNone.
  if (!line) return;
  const Border border = range.Borders(position);
  border.SetLineStyle(line->style);
  // A weight would bring a removed line back.
  if (line->style != xlNone) border.SetWeight(line->weight);
}

}  // namespace

CellFormat operator|(CellFormat first, const CellFormat& second) {
  using F = CellFormat;
  // Every member of CellFormat must be named in these lists, or the second format's value for it
  // is lost. Size 11 in bold, combined with size 9 alone, gives size 9 in bold.
  Override(first, second, &F::row_height, &F::column_width, &F::number_format);
  Override(first, second, &F::horizontal, &F::vertical, &F::wrap, &F::orientation, &F::add_indent,
           &F::indent_level, &F::shrink, &F::merge);
  Override(first, second, &F::font_name, &F::font_style, &F::font_size);
  // A border is replaced whole, its style and weight together.
  Override(first, second, &F::left, &F::top, &F::bottom, &F::right, &F::inside_vertical,
           &F::inside_horizontal, &F::diagonal);
  return first;
}

void ApplyFormat(const Range& range, const CellFormat& format) {
  if (format.row_height) range.SetRowHeight(*format.row_height);
  if (format.column_width) range.SetColumnWidth(*format.column_width);
  // The format code is read in the notation of the user's own Excel language.
  if (format.number_format) range.SetNumberFormatLocal(*format.number_format);
  ApplyAlignment(range, format);
  ApplyFont(range, format);
  ApplyBorder(range, xlEdgeLeft, format.left);
  ApplyBorder(range, xlEdgeTop, format.top);
  ApplyBorder(range, xlEdgeBottom, format.bottom);
  ApplyBorder(range, xlEdgeRight, format.right);
  // Excel refuses the inside lines of a range that has none.
  if (format.inside_vertical && range.ColumnCount() > 1) {
    // A range of one column skips this quietly, so the same format serves single cells and larger
    // blocks.
    ApplyBorder(range, xlInsideVertical, format.inside_vertical);
  }
  if (format.inside_horizontal && range.RowCount() > 1) {
    ApplyBorder(range, xlInsideHorizontal, format.inside_horizontal);
  }
  // The diagonal runs from the top left to the bottom right of each cell.
  ApplyBorder(range, xlDiagonalDown, format.diagonal);
}

}  // namespace tarvelo
