// The layout of a history sheet: the chart range in row 1, and below it one row for each line.
#include "drawing/history_sheet.h"

#include <algorithm>

#include "excel/range.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

constexpr TextView kNameEnding = u"_描画履歴";
constexpr TextView kVersion = u"2019.500";
constexpr TextView kVersionCell = u"I1";
constexpr TextView kChartRangeCells = u"A1:D1";

// The values are the sheet's own column numbers, counted from 1, and Encode lists its values in
// the same order. Inserting or moving an entry would misread the histories already stored in
// workbooks. The bend's column stands apart from its row, after the attributes.
enum Column : int32_t {
  kGroup = 1,
  kAnchorRow,
  kAnchorColumn,
  kStartRow,
  kStartColumn,
  kBendRow,
  kEndRow,
  kEndColumn,
  kAttributes,
  kBendColumn,
  kWorkingDays,
  kTextBox,
  kLabelLeft,
  kLabelTop,
  kLayer,
  kReversed,
  kCurrentFormat,
};

Text TextOf(const Variant& cell) { return cell.IsCellError() ? Text{} : ToText(cell); }

// An error value is something, so it does not end the list.
bool IsBlank(const Variant& cell) { return !cell.IsCellError() && ToText(cell).empty(); }

// The number stays 0 when the conversion fails, so one spoilt cell does not make the rest of the
// history unreadable.
int32_t NumberOf(const Variant& cell) {
  int32_t number = 0;
  CarryOn([&] { number = ToInt32(cell); });
  return number;
}

// The list ends at the first blank name, even if more rows follow. With names in rows 2, 3 and 5,
// the count is 2 and row 5 is not seen.
int32_t LineCount(const Array& list) {
  int32_t count = 0;
  while (count < list.Rows() && !IsBlank(list.At(count + 1, kGroup))) ++count;
  return count;
}

// The index is the row within the block, while the other number is the row on the sheet that the
// result remembers. The block has to start at the first column and reach kCurrentFormat. Blank
// working days stay absent instead of turning into 0, and anything at all in the last column sets
// current_format.
Rireki_Row Decode(const Array& block, int32_t index, int32_t row) {
  const auto cell = [&](Column column) -> const Variant& { return block.At(index, column); };
  const auto number = [&](Column column) { return NumberOf(cell(column)); };
  return {.row = row,
          .group = TextOf(cell(kGroup)),
          .anchor = {number(kAnchorRow), number(kAnchorColumn)},
          .cells = {.start = {number(kStartRow), number(kStartColumn)},
                    .bend = {number(kBendRow), number(kBendColumn)},
                    .end = {number(kEndRow), number(kEndColumn)}},
          .attributes = TextOf(cell(kAttributes)),
          .working_days =
              IsBlank(cell(kWorkingDays)) ? std::nullopt : std::optional{number(kWorkingDays)},
          .text_box = TextOf(cell(kTextBox)),
          .label = {number(kLabelLeft), number(kLabelTop)},
          .layer = TextOf(cell(kLayer)),
          .reversed = number(kReversed) != 0,
          .current_format = !IsBlank(cell(kCurrentFormat))};
}

// In the order of the columns.
std::vector<Variant> Encode(const Rireki_Row& line) {
  // A value's place here decides its column, so the order must follow the Column enum exactly.
  // Absent working days and an unset current_format are written as empty cells, which Decode reads
  // back as absent and false.
  return {excel::Literal(line.group),
          line.anchor.row,
          line.anchor.column,
          line.cells.start.row,
          line.cells.start.column,
          line.cells.bend.row,
          line.cells.end.row,
          line.cells.end.column,
          excel::Literal(line.attributes),
          line.cells.bend.column,
          line.working_days ? Variant{*line.working_days} : Variant{},
          excel::Literal(line.text_box),
          line.label.left,
          line.label.top,
          excel::Literal(line.layer),
          line.reversed ? 1 : 0,
          line.current_format ? Variant{1} : Variant{}};
}

// The block counts from 1, hence the increment before each use. Three values fill columns 1 to 3
// of its only row.
Array AsRow(std::span<const Variant> values) {
  Array block = Array::Table(1, static_cast<int>(values.size()), 1);
  int column = 0;
  for (const Variant& value : values) block.At(1, ++column) = value;
  return block;
}

// Row 1 is not a line's, whatever a caller's count says.
int32_t LineRow(int32_t row) {
  // Row 1 holds the chart range and the version, which a write or a deletion there would destroy.
  if (row < kFirstHistoryRow) throw Error(kSubscriptOutOfRange);
  return row;
}

excel::Range Fields(const excel::Sheet& sheet, int32_t row, Column first, Column last) {
  return sheet.Range(excel::Area{LineRow(row), first, row, last});
}

}  // namespace

// The whole name is narrowed because FindHistory compares it with narrowed sheet names.
Text HistorySheetName(TextView code_name) { return ToNarrow(code_name + kNameEnding); }

std::optional<Text> HistorySheetOwner(TextView sheet_name) {
  // A sheet named with nothing but the ending yields an empty owner, which is not the same as no
  // history at all.
  if (!sheet_name.ends_with(kNameEnding)) return std::nullopt;
  return Text{sheet_name.substr(0, sheet_name.size() - kNameEnding.size())};
}

Array Rireki_Sheet::ReadList(int32_t last_column) const {
  // The used range need not begin in row 1, so its first row enters the sum: 4 rows from row 3 end
  // at row 6. The lower bound keeps the area valid on a sheet without lines. The range may reach
  // past the last line, so callers count with LineCount.
  const excel::Range used = sheet_.UsedRange();
  const int32_t last_row = std::max(used.Row() + used.RowCount() - 1, kFirstHistoryRow);
  return sheet_.Range(excel::Area{kFirstHistoryRow, kGroup, last_row, last_column}).Values();
}

// Without lines this is the row above the first one, so the row after the result is where the next
// line belongs.
int32_t Rireki_Sheet::LastRow() const { return kFirstHistoryRow - 1 + LineCount(ReadList(kGroup)); }

std::vector<Rireki_Row> Rireki_Sheet::ReadAll() const {
  // Reading the list as one block avoids a call to Excel for each line. It ends at the same blank
  // name as LastRow, and index 1 stands for row kFirstHistoryRow.
  const Array list = ReadList(kCurrentFormat);
  std::vector<Rireki_Row> lines;
  for (int32_t index = 1, count = LineCount(list); index <= count; ++index) {
    lines.push_back(Decode(list, index, kFirstHistoryRow - 1 + index));
  }
  return lines;
}

Rireki_Row Rireki_Sheet::Read(int32_t row) const {
  return Decode(Fields(sheet_, row, kGroup, kCurrentFormat).Values(), 1, row);
}

int32_t Rireki_Sheet::Find(TextView group, int32_t last_row) const {
  if (last_row < kFirstHistoryRow) return 0;
  const Array names =
      sheet_.Range(excel::Area{kFirstHistoryRow, kGroup, last_row, kGroup}).Values();
  for (int32_t index = 1; index <= names.Rows(); ++index) {
    // The first match wins if a name occurs twice. The index is within the block, so index 3 is
    // row 4 of the sheet.
    if (TextOf(names.At(index, kGroup)) == group) return kFirstHistoryRow - 1 + index;
  }
  return 0;
}

Text Rireki_Sheet::TextBoxName(int32_t row) const {
  return TextOf(sheet_.Cells(LineRow(row), kTextBox).Value());
}

void Rireki_Sheet::Write(const Rireki_Row& line) const {
  Fields(sheet_, line.row, kGroup, kCurrentFormat).SetValue(AsRow(Encode(line)));
}

// The attributes lie among these columns, and are written back as they were read.
void Rireki_Sheet::WritePlace(const Rireki_Row& line) const {
  // The whole line is encoded but only the first ten values are written. The columns after the
  // bend's, from the working days on, keep what they hold.
  const std::vector<Variant> values = Encode(line);
  Fields(sheet_, line.row, kGroup, kBendColumn)
      .SetValue(AsRow(std::span{values}.first(kBendColumn)));
}

void Rireki_Sheet::SetTextBoxName(int32_t row, TextView name) const {
  sheet_.Cells(LineRow(row), kTextBox).SetLiteralText(name);
}

void Rireki_Sheet::SetLabelPosition(int32_t row, LabelPosition position) const {
  const Variant values[] = {position.left, position.top};
  Fields(sheet_, row, kLabelLeft, kLabelTop).SetValue(AsRow(values));
}

void Rireki_Sheet::SetLayer(int32_t row, TextView layer) const {
  sheet_.Cells(LineRow(row), kLayer).SetLiteralText(layer);
}

// Rows below move up by one, so row numbers read earlier no longer fit them. To delete rows 3 and
// 5, take 5 first. HistLastRow is left to the caller, as EraseLine does it.
void Rireki_Sheet::DeleteRow(int32_t row) const { sheet_.Rows(LineRow(row), row).Delete(); }

std::optional<Hani_Range> Rireki_Sheet::ChartRange() const {
  const Array block = sheet_.Range(kChartRangeCells).Values();
  const std::vector<Variant>& cells = block.Items();
  // One cell that is not numeric is enough to count the range as not set.
  if (!std::all_of(cells.begin(), cells.end(), IsNumeric)) return std::nullopt;
  return Hani_Range{NumberOf(cells[0]), NumberOf(cells[1]), NumberOf(cells[2]), NumberOf(cells[3])};
}

void Rireki_Sheet::SetChartRange(const Hani_Range& range) const {
  // The same order in which ChartRange reads the four cells back.
  const Variant values[] = {range.first_row, range.first_column, range.last_row, range.last_column};
  sheet_.Range(kChartRangeCells).SetValue(AsRow(values));
}

// Tests only that the cell holds something, not that it equals kVersion.
bool Rireki_Sheet::HasVersion() const { return !IsBlank(sheet_.Range(kVersionCell).Value()); }

void Rireki_Sheet::WriteVersion() const { sheet_.Range(kVersionCell).SetLiteralText(kVersion); }

}  // namespace tarvelo
