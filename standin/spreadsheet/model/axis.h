// The heights of a sheet's rows, or the widths of its columns.
#pragma once

#include <vector>

#include "spreadsheet/model/runs.h"

namespace standin {

class Axis {
 public:
  // `to_points` converts a size from the unit in which Excel sets it.
  Axis(int32_t count, double standard_size, double (*to_points)(double));

  int32_t Count() const { return count_; }
  // As it was set: points for a row, characters for a column.
  double SizeOf(int32_t index) const { return sizes_.At(index); }
  const Runs<double>& Sizes() const { return sizes_; }
  void Resize(int32_t first, int32_t last, double size);
  void Remove(int32_t first, int32_t last);

  // The top or left edge, in points.
  double Start(int32_t index) const;
  double Extent(int32_t first, int32_t last) const { return Start(last + 1) - Start(first); }
  // The row or column that lies at a distance from the sheet's edge.
  int32_t IndexAt(double points) const;

 private:
  struct Stretch {
    int32_t first;
    double start;
    double points_each;
  };

  int32_t count_;
  double (*to_points_)(double);
  Runs<double> sizes_;
  // Worked out on demand; empty after a change.
  mutable std::vector<Stretch> stretches_;
};

}  // namespace standin
