// Workbooks, their windows and their sheets.
#include "excel/sheet.h"

#include "excel/excel.h"
#include "runtime/convert.h"

namespace tarvelo::excel {
namespace {

// Reaches workbooks, sheets and page settings by member name and wraps the objects that Excel
// answers with in typed classes. The usual path runs from Workbooks through Workbook and Sheets to
// a Sheet, and from there to ranges, shapes and the page setup. The wrappers hold only a
// reference, so a getter asks Excel anew and a setter acts at once. Two local classes serve
// picture insertion alone.
constexpr int32_t xlSheetVisible = -1;

class Picture : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // Excel's Picture is not a Shape itself. Its ShapeRange holds the one shape behind it, and items
  // count from 1.
  Shape AsShape() const { return GetObjectAs<ShapeRange>("ShapeRange").Item(1); }
};

class Pictures : public Wrapper {
 public:
  using Wrapper::Wrapper;

  Picture Insert(TextView path) const { return GetObjectAs<Picture>("Insert", {path}); }
};

}  // namespace

void PageSetup::SetPrintArea(TextView address) const { Put("PrintArea", address); }

void PageSetup::ClearPrintTitles() const {
  for (const char* titles : {"PrintTitleRows", "PrintTitleColumns"}) Put(titles, u"");
}

void PageSetup::ClearHeadersAndFooters() const {
  for (const char* place :
       {"LeftHeader", "CenterHeader", "RightHeader", "LeftFooter", "CenterFooter", "RightFooter"}) {
    Put(place, u"");
  }
}

// All six margins are written, so a field left at its default sets that margin to 0 instead of
// keeping the present one.
void PageSetup::SetMargins(const PageMargins& margins) const {
  Put("LeftMargin", margins.left);
  Put("RightMargin", margins.right);
  Put("TopMargin", margins.top);
  Put("BottomMargin", margins.bottom);
  Put("HeaderMargin", margins.header);
  Put("FooterMargin", margins.footer);
}

void PageSetup::SetPrintHeadings(bool on) const { Put("PrintHeadings", on); }
void PageSetup::SetPrintGridlines(bool on) const { Put("PrintGridlines", on); }
void PageSetup::SetPrintComments(int32_t location) const { Put("PrintComments", location); }
void PageSetup::SetCenterHorizontally(bool on) const { Put("CenterHorizontally", on); }
void PageSetup::SetCenterVertically(bool on) const { Put("CenterVertically", on); }
void PageSetup::SetOrientation(int32_t orientation) const { Put("Orientation", orientation); }
void PageSetup::SetDraft(bool on) const { Put("Draft", on); }
void PageSetup::SetPaperSize(int32_t size) const { Put("PaperSize", size); }
void PageSetup::SetFirstPageNumber(int32_t number) const { Put("FirstPageNumber", number); }
void PageSetup::SetOrder(int32_t order) const { Put("Order", order); }
void PageSetup::SetBlackAndWhite(bool on) const { Put("BlackAndWhite", on); }

// Zoom is either a percentage or False, and Excel heeds the page counts only while it is False.
// FitToPages(1, 1) shrinks the printout to a single page.
void PageSetup::FitToPages(int32_t wide, int32_t tall) const {
  Put("Zoom", false);
  Put("FitToPagesWide", wide);
  Put("FitToPagesTall", tall);
}

// Within the class the plain name means the method, hence the qualified type in the body here and
// in the similar getters below.
Application Sheet::Application() const { return GetObjectAs<excel::Application>("Application"); }
Text Sheet::Name() const { return GetText("Name"); }
void Sheet::SetName(TextView name) const { Put("Name", name); }
Text Sheet::CodeName() const { return GetText("CodeName"); }
// Excel has three states: -1 for visible, 0 for hidden and 2 for very hidden. Testing for anything
// but 0 would take a very hidden sheet for a visible one.
bool Sheet::Visible() const { return GetInt("Visible") == xlSheetVisible; }
void Sheet::SetVisible(bool visible) const { Put("Visible", visible); }
bool Sheet::ProtectContents() const { return GetBool("ProtectContents"); }
void Sheet::Activate() const { Call("Activate"); }
// Excel asks the user to confirm unless DisplayAlerts is off, and it refuses to delete the last
// visible sheet.
void Sheet::Delete() const { Call("Delete"); }

// The size of the grid, not of the used part: 65536 rows in the old file format, 1048576 in the
// newer one.
int32_t Sheet::RowCount() const { return GetObjectAs<excel::Range>("Rows").Count(); }
int32_t Sheet::ColumnCount() const { return GetObjectAs<excel::Range>("Columns").Count(); }

// Both count from 1, row first: Cells(2, 3) is C2.
Range Sheet::Cells(int32_t row, int32_t column) const {
  return GetObjectAs<excel::Range>("Cells", {row, column});
}

Range Sheet::Range(TextView address) const { return GetObjectAs<excel::Range>("Range", {address}); }
Range Sheet::Range(const Area& area) const { return Range(AreaAddress(area)); }

Range Sheet::Rows(int32_t first, int32_t last) const {
  // Rows(3, 5) asks for "3:5", and a single row needs both ends, as in "4:4".
  return Range(ToText(first).append(u":").append(ToText(last)));
}

// This need not start at A1, so its row count is not always the number of the last used row.
Range Sheet::UsedRange() const { return GetObjectAs<excel::Range>("UsedRange"); }
void Sheet::Calculate() const { Call("Calculate"); }
void Sheet::Paste() const { Call("Paste"); }
Shapes Sheet::Shapes() const { return GetObjectAs<excel::Shapes>("Shapes"); }

Shape Sheet::InsertPicture(TextView path) const {
  return GetObjectAs<Pictures>("Pictures").Insert(path).AsShape();
}

PageSetup Sheet::PageSetup() const { return GetObjectAs<excel::PageSetup>("PageSetup"); }

int32_t Sheets::Count() const { return GetInt("Count"); }
Sheet Sheets::Item(int32_t index) const { return GetObjectAs<Sheet>("Item", {index}); }
Sheet Sheets::Item(TextView name) const { return GetObjectAs<Sheet>("Item", {name}); }

// FindItem gives null for an empty name or an unknown one, which becomes nullopt here; other
// failures of Excel are thrown. Item throws in both cases.
std::optional<Sheet> Sheets::Find(TextView name) const {
  Sheet sheet{FindItem(name)};
  if (!sheet) return std::nullopt;
  return sheet;
}

// The result holds references to the sheets, not indexes, so a caller can add or delete sheets
// while walking through it.
std::vector<Sheet> Sheets::All() const {
  std::vector<Sheet> sheets;
  for (int32_t index = 1, count = Count(); index <= count; ++index) sheets.push_back(Item(index));
  return sheets;
}

// Without a count Excel adds as many sheets as the user has selected.
Sheet Sheets::Add() const {
  return GetObjectAs<Sheet>("Add", {Missing{}, Missing{}, /*Count=*/1, xlWorksheet});
}

void Window::SetDisplayGridlines(bool on) const { Put("DisplayGridlines", on); }

Text Workbook::Name() const { return GetText("Name"); }
Text Workbook::Path() const { return GetText("Path"); }
// This collection includes chart sheets, which have no cells; Worksheets leaves them out.
Sheets Workbook::Sheets() const { return GetObjectAs<excel::Sheets>("Sheets"); }
Sheets Workbook::Worksheets() const { return GetObjectAs<excel::Sheets>("Worksheets"); }
void Workbook::Save() const { Call("Save"); }
// Passing true writes nothing to disk; it only makes Excel close the workbook without asking about
// changes.
void Workbook::SetSaved(bool saved) const { Put("Saved", saved); }

int32_t Workbooks::Count() const { return GetInt("Count"); }
Workbook Workbooks::Item(int32_t index) const { return GetObjectAs<Workbook>("Item", {index}); }
Workbook Workbooks::Add() const { return GetObjectAs<Workbook>("Add"); }

}  // namespace tarvelo::excel
