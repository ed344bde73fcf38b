// The layout of a history sheet: the chart range in row 1, and below it one row for each line.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/geometry.h"
#include "excel/sheet.h"

namespace tarvelo {

inline constexpr int32_t kFirstHistoryRow = 2;

// One drawn line. A cell that should hold a number and does not is read as 0.
struct Rireki_Row {
  // Where it stood in the history sheet when it was read.
  int32_t row = 0;
  // The name of the line's shape.
  Text group;
  // The cell that holds the line's name, unless a text box does.
  Cell anchor;
  LineCells cells;
  // The settings it was drawn with; see core/zokusei_record.h.
  Text attributes;
  // Missing in the rows of older versions.
  std::optional<int32_t> working_days;
  // The name of the label's text box; empty when there is none.
  Text text_box;
  // The top left corner of that box or, without one, the middle of a label's edge that would face
  // the line.
  LabelPosition label;
  Text layer;
  // It was entered from right to left.
  bool reversed = false;
  // False in the rows of older versions.
  bool current_format = true;

  bool operator==(const Rireki_Row&) const = default;
};

// The cells in which lines may be drawn.
using Hani_Range = excel::Area;

// The name of the history sheet that belongs to the chart sheet with this code name.
Text HistorySheetName(TextView code_name);
// The name without its ending; nothing when it is not that of a history sheet.
std::optional<Text> HistorySheetOwner(TextView sheet_name);

// Every member takes a fixed number of calls to Excel, however many lines there are. None of them
// touches the session; see drawing/history.h for that.
class Rireki_Sheet {
 public:
  explicit Rireki_Sheet(excel::Sheet sheet) : sheet_(std::move(sheet)) {}

  // The list ends before the first row without a shape name; 1 when it is empty.
  int32_t LastRow() const;
  std::vector<Rireki_Row> ReadAll() const;
  Rireki_Row Read(int32_t row) const;
  // The first row, up to `last_row`, with exactly this shape name; 0 when there is none.
  int32_t Find(TextView group, int32_t last_row) const;
  Text TextBoxName(int32_t row) const;

  // All of `line` into the row that it names, in one step.
  void Write(const Rireki_Row& line) const;
  // Only its shape name, anchor and cells; these too in one step.
  void WritePlace(const Rireki_Row& line) const;
  void SetTextBoxName(int32_t row, TextView name) const;
  void SetLabelPosition(int32_t row, LabelPosition position) const;
  void SetLayer(int32_t row, TextView layer) const;
  // The rows below move up.
  void DeleteRow(int32_t row) const;

  // Empty cells are 0. Nothing when one of the four holds anything but a number.
  std::optional<Hani_Range> ChartRange() const;
  void SetChartRange(const Hani_Range& range) const;

  // The version text marks a sheet that is named after a code name, not after a sheet's name.
  bool HasVersion() const;
  void WriteVersion() const;

 private:
  // The columns from the first to `last_column` of the rows that may hold lines.
  Array ReadList(int32_t last_column) const;

  excel::Sheet sheet_;
};

}  // namespace tarvelo
