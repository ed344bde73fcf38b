// Painting the cells of a sheet.
#include "paint/cells.h"

#include <map>

#include "excel/constants.h"
#include "paint/strokes.h"
#include "paint/styled_text.h"

namespace tarvelo::workbench {
namespace {

using namespace excel;
using standin::Area;
using standin::Border;
using standin::CellFormat;
using standin::CellPosition;

constexpr COLORREF kGridColor = RGB(217, 217, 217);
// In points.
constexpr double kTextMargin = 1.5;
// For one indent level. PaintText moves the left edge of the box by this much a level, so level 2
// moves it 18 points.
constexpr double kIndentWidth = 9;

// PaintFill looks a pattern up here after laying down the interior's colour. A pattern without a
// tile is not an error: its cell just keeps that plain colour.
const std::map<int32_t, uint64_t> kHatchTiles = {{xlPatternGray75, 0xEEBBEEBBEEBBEEBB},
                                                 {xlPatternGray50, 0xAA55AA55AA55AA55},
                                                 {xlPatternGray25, 0x8822882288228822},
                                                 {xlPatternGray16, 0x8800220088002200},
                                                 {xlPatternGray8, 0x8000080080000800},
                                                 {xlPatternHorizontal, 0xFFFF0000FFFF0000},
                                                 {xlPatternVertical, 0xCCCCCCCCCCCCCCCC},
                                                 {xlPatternDown, 0xCC663399CC663399},
                                                 {xlPatternUp, 0x3366CC993366CC99},
                                                 {xlPatternChecker, 0xCCCC3333CCCC3333},
                                                 {xlPatternSemiGray75, 0xFF66FF99FF66FF99},
                                                 {xlPatternLightHorizontal, 0xFF000000FF000000},
                                                 {xlPatternLightVertical, 0x8888888888888888},
                                                 {xlPatternLightDown, 0x8844221188442211},
                                                 {xlPatternLightUp, 0x1122448811224488},
                                                 {xlPatternGrid, 0xFF888888FF888888},
                                                 {xlPatternCrissCross, 0x8855225588552255}};

// One character a pixel.
std::string_view DashesOf(const Border& border) {
  // Only xlDash tells thin lines from heavier ones; the other dashed styles look the same at every
  // weight.
  const bool thin = border.weight == xlThin || border.weight == xlHairline;
  switch (border.line_style) {
    case xlDot:
      return "##  ";
    case xlDash:
      return thin ? "### " : "#########   ";
    case xlDashDot:
      return "#########   ###   ";
    case xlDashDotDot:
      return "#########   ###   ###   ";
    case xlSlantDashDot:
      return "########### ##### ";
    default:
      // A pattern of one character means an unbroken line. PaintDiagonal relies on this: it dashes
      // whatever has more than one character, hairlines included.
      return border.weight == xlHairline ? "# " : "#";
  }
}

// The same across the line; the grid line lies under the second character.
std::string_view StrandsOf(const Border& border) {
  // The first character falls outside the cell, the second on the grid line and the third just
  // inside. A double line therefore leaves the grid line's place open, a thick one covers all
  // three, and a medium one grows outwards only.
  if (border.line_style == xlDouble) return "# #";
  if (border.weight == xlThick) return "###";
  return border.weight == xlMedium ? "##" : " #";
}

// Paints the sheet in layers, each over the one before: grid lines, fills, texts, borders. The
// later layers count on this order, since fills and overflowing texts hide grid lines simply by
// painting over them, and borders must stay visible above the fills. In a merged area the top left
// cell stands for the whole block in fills and diagonals. The canvas and the view are held by
// reference and must outlive the painter.
class CellPainter {
 public:
  CellPainter(Canvas& canvas, const Viewport& view)
      : canvas_(canvas), view_(view), sheet_(view.Sheet()), shown_(view.CellsIn(canvas.Bounds())) {}

  void Paint() {
    if (sheet_.display_gridlines) PaintGrid();
    // PaintFill paints a merged block only when it meets the block's top left cell, which may be
    // out of sight, so the loops run over the widened area and not just the cells shown.
    const Area whole = sheet_.Widened(shown_);
    ForEachCell(whole, &CellPainter::PaintFill);
    // A text may run in from a cell that is out of sight.
    const Area rows{whole.first_row, 1, whole.last_row, sheet_.columns.Count()};
    for (const CellPosition cell : sheet_.FilledCells(rows)) PaintText(cell);
    // Cells paint only their left and top edges, so the right edge of the last column shown is the
    // left edge of the next one. Moving the shown area by one row and one column brings those
    // neighbours in; without them the last borders would be missing.
    ForEachCell(whole.Around(shown_.Moved(1, 1)), &CellPainter::PaintBorders);
  }

 private:
  // Goes row by row and from left to right, both ends included. The order shows where two filled
  // cells meet: the right or lower one comes later, and its colour takes the line between them.
  void ForEachCell(const Area& area, void (CellPainter::*paint)(CellPosition)) {
    for (int32_t row = area.first_row; row <= area.last_row; ++row) {
      for (int32_t column = area.first_column; column <= area.last_column; ++column) {
        (this->*paint)({row, column});
      }
    }
  }

  // The merged area, or else the cell itself.
  Area BlockOf(CellPosition cell) const {
    return sheet_.MergeAt(cell.row, cell.column).value_or(Area::Of(cell));
  }

  // Each cell owns the line at its bottom and right, inside its own place. With a row that ends at
  // y = 40 and a hairline of 1, the line covers pixel row 39, and the next row begins clean at 40.
  void PaintGrid() {
    const RECT all = view_.PlaceOf(shown_);
    for (int32_t row = shown_.first_row; row <= shown_.last_row; ++row) {
      const LONG y = view_.PlaceOf(Area::Of({row, 1})).bottom;
      canvas_.Fill(RECT{all.left, y - view_.Hairline(), all.right, y}, kGridColor);
    }
    for (int32_t column = shown_.first_column; column <= shown_.last_column; ++column) {
      const LONG x = view_.PlaceOf(Area::Of({1, column})).right;
      canvas_.Fill(RECT{x - view_.Hairline(), all.top, x, all.bottom}, kGridColor);
    }
  }

  // Leaves the last hairline at the right and bottom unpainted, because the grid lines that close
  // the area lie there.
  void ClearInside(RECT place) {
    place.right -= view_.Hairline();
    place.bottom -= view_.Hairline();
    canvas_.Fill(place, kWhite);
  }

  void PaintFill(CellPosition cell) {
    const Area block = BlockOf(cell);
    // The other cells of a merged block are skipped, so the block is painted once and a format
    // left in them does not show.
    if (block.TopLeft() != cell) return;
    const standin::Interior& interior = sheet_.FormatAt(cell.row, cell.column).interior;
    if (interior.pattern == xlNone) {
      // The grid was drawn as if nothing were merged, so its lines still cross the block and have
      // to be wiped out. A single cell has no lines inside it.
      if (block.CellCount() > 1) ClearInside(view_.PlaceOf(block));
      return;
    }
    // A fill hides the grid lines on all four sides.
    RECT place = view_.PlaceOf(block);
    place.left -= view_.Hairline();
    place.top -= view_.Hairline();
    // The plain colour goes first, because the stipple touches only the pixels whose bit is set
    // and lets this colour show through between them.
    canvas_.Fill(place, interior.color);
    if (const auto tile = kHatchTiles.find(interior.pattern); tile != kHatchTiles.end()) {
      canvas_.Stipple(place, tile->second, interior.pattern_color);
    }
  }

  // The cell must exist in the sheet, since its character colours are read straight from it. Paint
  // sees to that by asking only for filled cells.
  Lettering LetteringOf(CellPosition cell, const Variant& value) const {
    const CellFormat& format = sheet_.FormatAt(cell.row, cell.column);
    // Wrapping needs a text value as well as the format: a number in a wrapping cell stays on one
    // line.
    Lettering text{
        .letters = StyledLetters(sheet_.TextAt(cell.row, cell.column), format.font,
                                 sheet_.CellAt(cell.row, cell.column)->character_colors, view_),
        .horizontal = AlignOf(format.horizontal_alignment),
        .vertical = AlignOf(format.vertical_alignment),
        .stacked = format.orientation == standin::kVerticalText,
        .wrap = format.wrap_text && value.IsText(),
        .shrink = format.shrink_to_fit};
    // General alignment depends on the value: TRUE or an error is centred, a text starts at the
    // left, and anything else, such as a number, ends at the right. Stacked text is centred
    // whatever it holds. Any other alignment was already settled above.
    if (format.horizontal_alignment == xlGeneral) {
      const bool centred = text.stacked || value.IsBool() || value.IsCellError();
      text.horizontal = centred ? Align::kCentre : value.IsText() ? Align::kStart : Align::kEnd;
    }
    // Only a cell that wraps shows its line breaks.
    if (!text.wrap)
      std::erase_if(text.letters, [](const Letter& l) { return l.character == u'\n'; });
    return text;
  }

  void PaintText(CellPosition cell) {
    const Area block = BlockOf(cell);
    const Variant value = sheet_.ValueAt(cell.row, cell.column);
    const Lettering text = LetteringOf(cell, value);
    RECT box = view_.PlaceOf(block);
    // A cell in a row or column without height or width has no room for text.
    if (IsRectEmpty(&box)) return;
    // Taken before the box shrinks, so that letters may reach into the margins and the grid line
    // but not beyond the cell.
    RECT clip = box;
    box.right -= view_.Hairline();
    box.bottom -= view_.Hairline();
    const auto margin = static_cast<int>(view_.Pixels(kTextMargin));
    // Centred text gets no side margins, which leaves it the full width. Stacked text runs
    // downwards and so needs its margins at the top and bottom too.
    InflateRect(&box, text.horizontal == Align::kCentre ? 0 : -margin, text.stacked ? -margin : 0);
    const int32_t indent = sheet_.FormatAt(cell.row, cell.column).indent_level;
    box.left += static_cast<int>(view_.Pixels(indent * kIndentWidth));
    // Only plain text in an unmerged cell may run over its neighbours. Numbers, and text that
    // wraps, shrinks or is stacked, are cut off at the edge of their own block.
    if (value.IsText() && block.CellCount() == 1 && !text.wrap && !text.shrink && !text.stacked) {
      clip = Overflow(cell, text, box);
    }
    DrawLettering(canvas_, text, box, clip);
  }

  // Spreads over the empty neighbours that the text needs, and hides the grid lines between them.
  RECT Overflow(CellPosition cell, const Lettering& text, const RECT& box) {
    // Negative when the text fits. Both loops below then end at once and the span stays the cell
    // itself.
    const int excess = LengthOf(canvas_, text) - (box.right - box.left);
    // Splits the excess by the side on which the text will stick out. A text of 100 pixels in a
    // box of 60 has an excess of 40: it needs 40 on the right when aligned to the start, 40 on the
    // left when aligned to the end, and otherwise 20 on each side, as DrawLine places it.
    const int leftwards = text.horizontal == Align::kStart ? 0
                          : text.horizontal == Align::kEnd ? excess
                                                           : excess / 2;
    // The column is checked first, so that the sheet is not asked about cells beyond its edges. A
    // merged area stops the text even if it is empty.
    const auto is_free = [&](int32_t column) {
      return column >= 1 && column <= sheet_.columns.Count() &&
             sheet_.CellAt(cell.row, column) == nullptr && !sheet_.MergeAt(cell.row, column);
    };
    Area span = Area::Of(cell);
    // Grows one column at a time and stops at the first neighbour in use. If that comes before the
    // text has enough room, the text is cut off there.
    while (view_.PlaceOf(span).left > box.left - leftwards && is_free(span.first_column - 1)) {
      --span.first_column;
    }
    while (view_.PlaceOf(span).right < box.right + excess - leftwards &&
           is_free(span.last_column + 1)) {
      ++span.last_column;
    }
    for (int32_t column = span.first_column; column < span.last_column; ++column) {
      // Next to a filled cell the grid line is already hidden, and clearing it would cut a white
      // strip into the fill.
      if (IsFilled({cell.row, column}) || IsFilled({cell.row, column + 1})) continue;
      const RECT place = view_.PlaceOf(Area::Of({cell.row, column}));
      const int line = view_.Hairline();
      // ClearInside spares the last hairline at the right and bottom, so the area reaches one
      // hairline too far on purpose. With the cell's right edge at 80 and a hairline of 1, it is
      // given 79 to 81 and clears just pixel 79, the grid line.
      ClearInside({place.right - line, place.top, place.right + line, place.bottom});
    }
    return view_.PlaceOf(span);
  }

  bool IsFilled(CellPosition cell) const {
    return sheet_.FormatAt(cell.row, cell.column).interior.pattern != xlNone;
  }

  void PaintBorders(CellPosition cell) {
    const CellFormat& format = sheet_.FormatAt(cell.row, cell.column);
    const Area block = BlockOf(cell);
    // Edges inside a merged block are left out. Every cell along the block's left or top side
    // paints its own stretch, with its own format.
    if (cell.column == block.first_column) PaintEdge(format.left, cell, true);
    if (cell.row == block.first_row) PaintEdge(format.top, cell, false);
    if (cell != block.TopLeft()) return;
    PaintDiagonal(format.diagonal_down, block, false);
    PaintDiagonal(format.diagonal_up, block, true);
  }

  // The cell's left edge, or its top edge.
  void PaintEdge(const Border& border, CellPosition cell, bool upright) {
    if (border.line_style == xlNone) return;
    const RECT place = view_.PlaceOf(Area::Of(cell));
    const int unit = view_.Hairline();
    const std::string_view dashes = DashesOf(border);
    const std::string_view strands = StrandsOf(border);
    // Starts before the corner, so that lines meeting there leave no notch. With the edge at 40
    // and a hairline of 1, a medium line begins at 38 and a thin one at 39.
    const int begin = (upright ? place.top : place.left) - (strands[0] == '#' ? 2 : 1) * unit;
    // Nothing past the canvas is worth walking through pixel by pixel.
    const int end = std::min(upright ? place.bottom : place.right,
                             upright ? canvas_.Bounds().bottom : canvas_.Bounds().right);
    for (int along = std::max(begin, 0); along < end; ++along) {
      // The dashes are counted from the canvas's edge and not from the cell's, so the pattern runs
      // on unbroken from one cell to the next. With a hairline of 2 and the pattern "##  ", pixel
      // 5 falls on character 2, a gap. Starting at 0 or later keeps the index from being negative.
      if (dashes[along / unit % dashes.size()] != '#') continue;
      // Two hairlines back puts the second strand on the grid line.
      int across = (upright ? place.left : place.top) - 2 * unit;
      for (const char strand : strands) {
        const RECT dot = upright ? RECT{across, along, across + unit, along + 1}
                                 : RECT{along, across, along + 1, across + unit};
        if (strand == '#') canvas_.Fill(dot, kBlack);
        across += unit;
      }
    }
  }

  void PaintDiagonal(const Border& border, const Area& block, bool rising) {
    if (border.line_style == xlNone) return;
    const standin::Box box = sheet_.BoxOf(block);
    const float bottom = box.top + box.height;
    const std::string_view strands = StrandsOf(border);
    // Counts only the painted strands, so a double border becomes a single diagonal two hairlines
    // wide.
    const auto width = std::count(strands.begin(), strands.end(), '#') * view_.Hairline();
    canvas_.Fill(Stroke({view_.SpotOf({box.left, rising ? bottom : box.top}),
                         view_.SpotOf({box.left + box.width, rising ? box.top : bottom})},
                        {.width = static_cast<double>(width),
                         .dash = DashesOf(border).size() > 1 ? msoLineDash : msoLineSolid}),
                 kBlack);
  }

  Canvas& canvas_;
  const Viewport& view_;
  const standin::Sheet& sheet_;
  // The cells the canvas shows, not yet widened for merged areas.
  Area shown_;
};

}  // namespace

void PaintCells(Canvas& canvas, const Viewport& view) { CellPainter(canvas, view).Paint(); }

}  // namespace tarvelo::workbench
