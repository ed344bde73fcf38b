// A whole sheet as a picture.
#include "paint/sheet_picture.h"

#include "paint/cells.h"
#include "paint/lettering.h"
#include "paint/shapes.h"
#include "paint/strokes.h"
#include "runtime/convert.h"
#include "spreadsheet/model/reference.h"

namespace tarvelo::workbench {
namespace {

using standin::Area;

// Paints a sheet in layers: cells, then shapes, then the selection, then the headers, so that
// whatever reaches over the top or left edge ends up under the headers. The viewport turns rows,
// columns and boxes into pixel rectangles, and Stroke turns paths into outlines to fill. ColorAt
// and SaveSheetAsPng set up a viewport and a canvas of their own and run the same painting, so a
// sampled colour or a saved picture agrees with PaintSheet.
constexpr COLORREF kHeaderTextColor = RGB(70, 70, 70);
constexpr COLORREF kSelectedHeaderColor = RGB(212, 222, 215);
constexpr double kHeaderPoints = 9;
constexpr double kSelectionShade = 0.12;
constexpr Area kLeastPicture{1, 1, 20, 10};
constexpr LONG kLargestPicture = 6000;

// Along the middle of the grid lines around a place.
Path Around(const RECT& place) {
  // A place begins just after the grid line before it and ends with its own grid line inside,
  // hence one pixel back on all sides: a place from 34 to 98 gives a frame from 33 to 97.
  const Spot from{place.left - 1.0, place.top - 1.0};
  const Spot to{place.right - 1.0, place.bottom - 1.0};
  return {from, {to.x, from.y}, to, {from.x, to.y}, from};
}

void PaintHandles(Canvas& canvas, const RECT& place) {
  const Path corners = Around(place);
  canvas.Fill(Stroke(corners, {}), kHeaderTextColor, 0.5);
  for (const Spot corner : corners) {
    const Path handle = EllipseArc(corner, {3.5, 3.5});
    canvas.Fill({handle}, kWhite);
    canvas.Fill(Stroke(handle, {}), kHeaderTextColor);
  }
}

void PaintSelection(Canvas& canvas, const Viewport& view, const standin::Selection& selection) {
  for (const standin::ShapePtr& shape : selection.shapes) {
    PaintHandles(canvas, view.PlaceOf(shape->Bounds()));
  }
  // Selected shapes take precedence: the cell areas then get neither frame nor shade.
  if (!selection.shapes.empty()) return;
  const Area active = view.Sheet().Widened(Area::Of(selection.active_cell));
  for (const Area& area : selection.areas) {
    const Path frame = Around(view.PlaceOf(area));
    // The area that is just the active cell, as widened by the sheet, gets its frame but stays
    // unshaded.
    if (area != active) canvas.Fill({frame}, kBlack, kSelectionShade);
    canvas.Fill(Stroke(frame, {.width = 2}), kAccentColor);
  }
}

void PaintHeader(Canvas& canvas, const Viewport& view, TextView text, RECT place, bool selected) {
  // A band without width or height has nothing to show, and taking the hairline off it would turn
  // the rectangle inside out.
  if (IsRectEmpty(&place)) return;
  // The line colour fills the whole place first; the second fill leaves a strip of it at the right
  // and bottom as the separator.
  canvas.Fill(place, kHeaderLineColor);
  place.right -= view.Hairline();
  place.bottom -= view.Hairline();
  canvas.Fill(place, selected ? kSelectedHeaderColor : kHeaderColor);
  PaintLabel(canvas, text, place, view.Pixels(kHeaderPoints),
             selected ? kAccentColor : kHeaderTextColor);
}

void PaintHeaders(Canvas& canvas, const Viewport& view, const standin::Selection* selection) {
  const Area shown = view.CellsIn(canvas.Bounds());
  // A header lights up when any selected area crosses its whole row or column, but not while
  // shapes are selected.
  const auto is_selected = [selection](const Area& band) {
    return selection != nullptr && selection->shapes.empty() &&
           std::any_of(selection->areas.begin(), selection->areas.end(),
                       [&](const Area& area) { return !area.Within(band).IsEmpty(); });
  };
  const POINT origin = view.Origin();
  for (int32_t row = shown.first_row; row <= shown.last_row; ++row) {
    const Area band{row, 1, row, view.Sheet().columns.Count()};
    const RECT place = view.PlaceOf(band);
    PaintHeader(canvas, view, ToText(row), {0, place.top, origin.x, place.bottom},
                is_selected(band));
  }
  for (int32_t column = shown.first_column; column <= shown.last_column; ++column) {
    const Area band{1, column, view.Sheet().rows.Count(), column};
    const RECT place = view.PlaceOf(band);
    PaintHeader(canvas, view, standin::ColumnLetters(column),
                {place.left, 0, place.right, origin.y}, is_selected(band));
  }
  PaintHeader(canvas, view, u"", {0, 0, origin.x, origin.y}, false);
}

// From A1 to a little beyond the last cell or shape.
Area AreaInUse(const standin::Sheet& sheet) {
  Area used = sheet.UsedArea();
  for (const standin::ShapePtr& shape : sheet.shapes.All()) {
    const standin::Box box = shape->Bounds();
    used = used.Around(Area::Of(
        {sheet.rows.IndexAt(box.top + box.height), sheet.columns.IndexAt(box.left + box.width)}));
  }
  // The union with kLeastPicture keeps rows 1 to 20 and columns 1 to 10 in the picture even for an
  // empty sheet; the last step cuts off what the extra row and column push past the sheet's edge.
  return used.Moved(1, 1).Around(kLeastPicture).Within(sheet.WholeSheet());
}

}  // namespace

void PaintSheet(Canvas& canvas, const Viewport& view, const standin::Selection* selection) {
  PaintCells(canvas, view);
  PaintShapes(canvas, view);
  if (selection != nullptr) PaintSelection(canvas, view, *selection);
  PaintHeaders(canvas, view, selection);
}

void PaintLabel(Canvas& canvas, TextView text, const RECT& place, double size, COLORREF color) {
  DrawLettering(canvas,
                {.letters = Letters(text, {standin::Font{}.name, size}, color),
                 .horizontal = Align::kCentre,
                 .vertical = Align::kCentre,
                 .shrink = true},
                place, place);
}

COLORREF ColorAt(const standin::Sheet& sheet, standin::Point point) {
  // With the point's own cell in the corner, the canvas needs to hold only the headers and the
  // part of the cell before the point.
  const Viewport view(sheet, {sheet.rows.IndexAt(point.y), sheet.columns.IndexAt(point.x)});
  const RECT place = view.PlaceOf(standin::Box{point.x, point.y});
  Canvas canvas(place.left + 1, place.top + 1);
  PaintSheet(canvas, view);
  return GetPixel(canvas.Dc(), place.left, place.top);
}

void SaveSheetAsPng(const standin::Sheet& sheet, const Text& path, std::optional<Area> area,
                    double zoom) {
  const Area cells = area ? *area : AreaInUse(sheet);
  const Viewport view(sheet, cells.TopLeft(), zoom);
  const RECT place = view.PlaceOf(cells);
  // The place is measured from the canvas's edge, so its right and bottom already include the
  // headers. A larger sheet is cut off at the limit, not scaled down.
  Canvas canvas(std::min(place.right, kLargestPicture), std::min(place.bottom, kLargestPicture));
  PaintSheet(canvas, view);
  canvas.SavePng(path);
}

}  // namespace tarvelo::workbench
