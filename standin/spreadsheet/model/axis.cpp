// The heights of a sheet's rows, or the widths of its columns.
#include "spreadsheet/model/axis.h"

namespace standin {

// Turns the sizes of rows or columns into positions in points, and positions back into indexes.
// Resize and Remove change the runs of sizes and drop the stretches, which Start builds again when
// next asked; IndexAt searches by way of Start.
Axis::Axis(int32_t count, double standard_size, double (*to_points)(double))
    : count_(count), to_points_(to_points), sizes_(standard_size) {}

void Axis::Resize(int32_t first, int32_t last, double size) {
  sizes_.Change(first, last, [size](double& each) { each = size; });
  stretches_.clear();
}

void Axis::Remove(int32_t first, int32_t last) {
  sizes_.Remove(first, last);
  stretches_.clear();
}

double Axis::Start(int32_t index) const {
  if (stretches_.empty()) {
    double start = 0;
    sizes_.Visit(1, count_, [&](int32_t first, int32_t last, double size) {
      stretches_.push_back({first, start, to_points_(size)});
      start += (last - first + 1) * stretches_.back().points_each;
    });
  }
  // The search begins at the second stretch, so there is always one before the result. With rows 1
  // and 2 at 10 points and the rest at 20, row 4 starts at 20 + 1 * 20 = 40. An index one past the
  // end gives the far edge, which Extent needs.
  const auto after =
      std::partition_point(stretches_.begin() + 1, stretches_.end(),
                           [index](const Stretch& each) { return each.first <= index; });
  const Stretch& stretch = *(after - 1);
  return stretch.start + (index - stretch.first) * stretch.points_each;
}

int32_t Axis::IndexAt(double points) const {
  int32_t low = 1;
  int32_t high = count_;
  while (low < high) {
    // Rounded up, since with low 4 and high 5 a middle of 4 would never move low. Distances
    // outside the sheet give the first or last index.
    const int32_t middle = low + (high - low + 1) / 2;
    if (Start(middle) <= points) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace standin
