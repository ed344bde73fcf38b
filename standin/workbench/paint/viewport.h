// Where the cells and shapes of a sheet lie on a canvas.
#pragma once

#include "paint/canvas.h"
#include "spreadsheet/model/sheet.h"

namespace tarvelo::workbench {

inline constexpr double kPixelsPerPoint = 96.0 / 72;

// The headers take the top and left edge, and the corner cell follows them.
class Viewport {
 public:
  Viewport(const standin::Sheet& sheet, standin::CellPosition corner, double zoom = 1);

  const standin::Sheet& Sheet() const { return sheet_; }
  double Pixels(double points) const { return points * scale_; }
  // The thickness of the thinnest line.
  int Hairline() const;
  // The top left pixel below and beside the headers.
  POINT Origin() const { return origin_; }

  Spot SpotOf(standin::Point point) const;
  // A cell owns the grid lines at its right and bottom.
  RECT PlaceOf(const standin::Area& area) const;
  RECT PlaceOf(const standin::Box& box) const;
  standin::CellPosition CellAt(POINT pixel) const;
  // The cells that show, even in part.
  standin::Area CellsIn(const RECT& bounds) const;

 private:
  double Left() const { return sheet_.columns.Start(corner_.column); }
  double Top() const { return sheet_.rows.Start(corner_.row); }
  POINT PixelOf(double x, double y) const;

  const standin::Sheet& sheet_;
  standin::CellPosition corner_;
  double zoom_;
  double scale_;
  POINT origin_;
};

}  // namespace tarvelo::workbench
