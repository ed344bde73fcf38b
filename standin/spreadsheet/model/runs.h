// Values along a row or column, and over a sheet, stored once for each stretch that shares one.
#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "spreadsheet/model/basics.h"

namespace standin {

// Gives every index from 1 upwards a value.
template <class T>
class Runs {
 public:
  static constexpr int32_t kEndless = std::numeric_limits<int32_t>::max() - 1;

  explicit Runs(T everywhere = {}) : runs_{{1, std::move(everywhere)}} {}

  const T& At(int32_t index) const { return runs_[Find(index)].value; }

  // Calls `edit(T&)` once for each stretch from `first` to `last`.
  template <class Edit>
  void Change(int32_t first, int32_t last, const Edit& edit) {
    const size_t begin = SplitAt(first);
    const size_t end = SplitAt(last + 1);
    for (size_t run = begin; run < end; ++run) edit(runs_[run].value);
  }

  // Calls `visit(first, last, const T&)` for each stretch, cut to the given ends.
  template <class Visitor>
  void Visit(int32_t first, int32_t last, const Visitor& visit) const {
    for (size_t run = Find(first); run < runs_.size() && runs_[run].first <= last; ++run) {
      const int32_t end = run + 1 < runs_.size() ? runs_[run + 1].first - 1 : kEndless;
      visit(std::max(first, runs_[run].first), std::min(last, end), runs_[run].value);
    }
  }

  // The later indexes close the gap.
  void Remove(int32_t first, int32_t last) {
    const size_t begin = SplitAt(first);
    const size_t end = SplitAt(last + 1);
    auto run = runs_.erase(runs_.begin() + begin, runs_.begin() + end);
    for (; run != runs_.end(); ++run) run->first -= last - first + 1;
  }

 private:
  struct Run {
    int32_t first;
    T value;
  };

  size_t Find(int32_t index) const {
    const auto after =
        std::upper_bound(runs_.begin() + 1, runs_.end(), index,
                         [](int32_t sought, const Run& run) { return sought < run.first; });
    return after - runs_.begin() - 1;
  }

  // The run that starts at the index, made if need be.
  size_t SplitAt(int32_t index) {
    const size_t run = Find(index);
    if (runs_[run].first == index) return run;
    runs_.insert(runs_.begin() + run + 1, Run{index, runs_[run].value});
    return run + 1;
  }

  std::vector<Run> runs_;
};

// Gives every cell a value; a whole row, column or sheet costs no more than a single cell.
template <class T>
class Grid {
 public:
  explicit Grid(T everywhere = {}) : rows_(Runs<T>{std::move(everywhere)}) {}

  const T& At(int32_t row, int32_t column) const { return rows_.At(row).At(column); }

  template <class Edit>
  void Change(const Area& area, const Edit& edit) {
    rows_.Change(area.first_row, area.last_row,
                 [&](Runs<T>& row) { row.Change(area.first_column, area.last_column, edit); });
  }

  // Calls `visit(const Area&, const T&)` for each block that shares a value.
  template <class Visitor>
  void Visit(const Area& area, const Visitor& visit) const {
    rows_.Visit(area.first_row, area.last_row,
                [&](int32_t top, int32_t bottom, const Runs<T>& row) {
                  row.Visit(area.first_column, area.last_column,
                            [&](int32_t left, int32_t right, const T& value) {
                              visit(Area{top, left, bottom, right}, value);
                            });
                });
  }

  void RemoveRows(int32_t first, int32_t last) { rows_.Remove(first, last); }

 private:
  Runs<Runs<T>> rows_;
};

}  // namespace standin
