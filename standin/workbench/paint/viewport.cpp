// Where the cells and shapes of a sheet lie on a canvas.
#include "paint/viewport.h"

#include <cmath>

namespace tarvelo::workbench {
namespace {

// Converts between sheet points and canvas pixels. The constructor fixes the scale and the origin
// below the headers, and each conversion counts from the start of the corner cell. The sheet is
// held by reference and must outlive the viewport.
constexpr int kRowHeaderWidth = 34;
constexpr int kColumnHeaderHeight = 20;

}  // namespace

Viewport::Viewport(const standin::Sheet& sheet, standin::CellPosition corner, double zoom)
    : sheet_(sheet),
      corner_(corner),
      zoom_(zoom),
      scale_(kPixelsPerPoint * zoom),
      origin_{std::lround(kRowHeaderWidth * zoom), std::lround(kColumnHeaderHeight * zoom)} {}

int Viewport::Hairline() const { return std::max(1, static_cast<int>(zoom_)); }

Spot Viewport::SpotOf(standin::Point point) const {
  // A cell's edge lies in the middle of the grid line before it.
  const double shift = Hairline() / 2.0;
  return {origin_.x + Pixels(point.x - Left()) - shift,
          origin_.y + Pixels(point.y - Top()) - shift};
}

POINT Viewport::PixelOf(double x, double y) const {
  // Edges are rounded rather than sizes, so neighbouring cells share an edge without gap or
  // overlap. At zoom 1 a corner column of 48 points runs from 34 to 98.
  return {origin_.x + std::lround(Pixels(x - Left())), origin_.y + std::lround(Pixels(y - Top()))};
}

RECT Viewport::PlaceOf(const standin::Area& area) const {
  const POINT from =
      PixelOf(sheet_.columns.Start(area.first_column), sheet_.rows.Start(area.first_row));
  const POINT to =
      PixelOf(sheet_.columns.Start(area.last_column + 1), sheet_.rows.Start(area.last_row + 1));
  return {from.x, from.y, to.x, to.y};
}

RECT Viewport::PlaceOf(const standin::Box& box) const {
  const POINT from = PixelOf(box.left, box.top);
  const POINT to = PixelOf(box.left + box.width, box.top + box.height);
  return {from.x, from.y, to.x, to.y};
}

standin::CellPosition Viewport::CellAt(POINT pixel) const {
  const auto index = [this](const standin::Axis& axis, double start, int offset) {
    // Half a pixel aims at the pixel's middle instead of its edge, where rounding could pick the
    // neighbour. Pixels over the headers count as the first cell shown.
    return std::clamp(axis.IndexAt(start + (std::max(offset, 0) + 0.5) / scale_), 1, axis.Count());
  };
  return {index(sheet_.rows, Top(), pixel.y - origin_.y),
          index(sheet_.columns, Left(), pixel.x - origin_.x)};
}

standin::Area Viewport::CellsIn(const RECT& bounds) const {
  // The right and bottom of a rectangle lie just outside it, hence the last pixel is one less.
  return standin::Area::Of(corner_).Around(
      standin::Area::Of(CellAt({bounds.right - 1, bounds.bottom - 1})));
}

}  // namespace tarvelo::workbench
