// Cells: their contents, their place and their formats.
#include "excel/range.h"

#include "excel/constants.h"
#include "runtime/error.h"

namespace tarvelo::excel {
namespace {

class AreaList : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const { return GetInt("Count"); }
  Range Item(int32_t index) const { return GetObjectAs<Range>("Item", {index}); }
};

// Excel hands a single cell over as a scalar.
Array AsTable(const Variant& block) {
  if (block.IsArray()) return block.AsArray();
  Array table = Array::Table(1, 1, 1);
  table.At(1, 1) = block;
  return table;
}

}  // namespace

Variant Literal(TextView text) { return text.empty() ? Text{} : Text{u"'"}.append(text); }

int32_t Interior::Color() const { return GetInt("Color"); }
std::optional<int32_t> Interior::CommonColor() const { return GetCommonInt("Color"); }
void Interior::SetColor(int32_t color) const { Put("Color", color); }
int32_t Interior::ColorIndex() const { return GetInt("ColorIndex"); }
std::optional<int32_t> Interior::CommonColorIndex() const { return GetCommonInt("ColorIndex"); }
void Interior::SetColorIndex(int32_t index) const { Put("ColorIndex", index); }
int32_t Interior::Pattern() const { return GetInt("Pattern"); }
std::optional<int32_t> Interior::CommonPattern() const { return GetCommonInt("Pattern"); }
void Interior::SetPattern(int32_t pattern) const { Put("Pattern", pattern); }
void Interior::SetPatternColor(int32_t color) const { Put("PatternColor", color); }

int32_t Border::LineStyle() const { return GetInt("LineStyle"); }
std::optional<int32_t> Border::CommonLineStyle() const { return GetCommonInt("LineStyle"); }
void Border::SetLineStyle(int32_t style) const { Put("LineStyle", style); }
void Border::SetWeight(int32_t weight) const { Put("Weight", weight); }

int32_t Range::Row() const { return GetInt("Row"); }
int32_t Range::Column() const { return GetInt("Column"); }
int32_t Range::RowCount() const { return GetObjectAs<Range>("Rows").Count(); }
int32_t Range::ColumnCount() const { return GetObjectAs<Range>("Columns").Count(); }

Area Range::Bounds() const {
  const int32_t row = Row();
  const int32_t column = Column();
  return {row, column, row + RowCount() - 1, column + ColumnCount() - 1};
}

int32_t Range::Count() const { return GetInt("Count"); }
Text Range::Address() const { return GetText("Address", {false, false}); }

std::vector<Range> Range::Areas() const {
  const auto list = GetObjectAs<AreaList>("Areas");
  std::vector<Range> areas;
  for (int32_t index = 1, count = list.Count(); index <= count; ++index) {
    areas.push_back(list.Item(index));
  }
  return areas;
}

Range Range::Cells(int32_t row, int32_t column) const {
  return GetObjectAs<Range>("Cells", {row, column});
}

Range Range::Offset(int32_t rows, int32_t columns) const {
  return GetObjectAs<Range>("Offset", {rows, columns});
}

Range Range::MergeArea() const { return GetObjectAs<Range>("MergeArea"); }
Range Range::End(int32_t direction) const { return GetObjectAs<Range>("End", {direction}); }

bool Range::IsCoveredByMerge() const {
  if (!GetBool("MergeCells")) return false;
  const Range merged = MergeArea();
  return merged.Row() != Row() || merged.Column() != Column();
}

float Range::Left() const { return GetSingle("Left"); }
float Range::Top() const { return GetSingle("Top"); }
float Range::Width() const { return GetSingle("Width"); }
float Range::Height() const { return GetSingle("Height"); }
void Range::SetRowHeight(double points) const { Put("RowHeight", points); }
void Range::SetColumnWidth(double characters) const { Put("ColumnWidth", characters); }

Variant Range::Value() const { return Get("Value"); }
void Range::SetValue(const Variant& value) const { Put("Value", value); }
void Range::SetLiteralText(TextView text) const { SetValue(Literal(text)); }
Array Range::Values() const { return AsTable(Value()); }
Array Range::RawValues() const { return AsTable(Get("Value2")); }
Text Range::Formula() const { return GetText("Formula"); }
void Range::SetFormulaR1C1(TextView formula) const { Put("FormulaR1C1", formula); }
bool Range::HasFormula() const { return GetBool("HasFormula"); }
Text Range::Text() const { return GetText("Text"); }

bool Range::HasArrayFormula() const {
  if (GetBool("HasArray")) return true;
  try {
    return GetBool("SavedAsArray");
  } catch (const Error& error) {
    // An Excel whose formulas cannot spill does not know the property.
    if (error.Number() == kUnknownMember) return false;
    throw;
  }
}

Text Range::NumberFormatLocal() const { return GetText("NumberFormatLocal"); }
void Range::SetNumberFormatLocal(TextView format) const { Put("NumberFormatLocal", format); }
void Range::SetHorizontalAlignment(int32_t alignment) const {
  Put("HorizontalAlignment", alignment);
}
void Range::SetVerticalAlignment(int32_t alignment) const { Put("VerticalAlignment", alignment); }
void Range::SetOrientation(int32_t orientation) const { Put("Orientation", orientation); }
void Range::SetWrapText(bool on) const { Put("WrapText", on); }
void Range::SetShrinkToFit(bool on) const { Put("ShrinkToFit", on); }
void Range::SetAddIndent(bool on) const { Put("AddIndent", on); }
void Range::SetIndentLevel(int32_t level) const { Put("IndentLevel", level); }
void Range::SetMergeCells(bool merged) const { Put("MergeCells", merged); }
Font Range::Font() const { return GetObjectAs<excel::Font>("Font"); }

Characters Range::Characters(int32_t start, int32_t length) const {
  return GetObjectAs<excel::Characters>("Characters", {start, length});
}

Interior Range::Interior() const { return GetObjectAs<excel::Interior>("Interior"); }
Border Range::Borders(int32_t position) const { return GetObjectAs<Border>("Borders", {position}); }

void Range::Select() const { Call("Select"); }
void Range::Copy() const { Call("Copy"); }
void Range::CopyTo(const Range& destination) const { Call("Copy", {destination.Automation()}); }

void Range::AutoFill(const Range& destination) const {
  Call("AutoFill", {destination.Automation(), xlFillDefault});
}

void Range::Delete() const { Call("Delete"); }

}  // namespace tarvelo::excel
