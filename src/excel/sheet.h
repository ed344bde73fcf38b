// Workbooks, their windows and their sheets.
#pragma once

#include <vector>

#include "excel/geometry.h"
#include "excel/wrapper.h"

namespace tarvelo::excel {

class Application;
class Range;
class Shape;
class Shapes;

// In points.
struct PageMargins {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double header = 0;
  double footer = 0;
};

class PageSetup : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetPrintArea(TextView address) const;
  void ClearPrintTitles() const;
  void ClearHeadersAndFooters() const;
  void SetMargins(const PageMargins& margins) const;
  void SetPrintHeadings(bool on) const;
  void SetPrintGridlines(bool on) const;
  void SetPrintComments(int32_t location) const;
  void SetCenterHorizontally(bool on) const;
  void SetCenterVertically(bool on) const;
  void SetOrientation(int32_t orientation) const;
  void SetDraft(bool on) const;
  void SetPaperSize(int32_t size) const;
  void SetFirstPageNumber(int32_t number) const;
  void SetOrder(int32_t order) const;
  void SetBlackAndWhite(bool on) const;
  // Also switches the zoom off, which would take precedence.
  void FitToPages(int32_t wide, int32_t tall) const;
};

class Sheet : public Wrapper {
 public:
  using Wrapper::Wrapper;

  excel::Application Application() const;
  Text Name() const;
  void SetName(TextView name) const;
  // Empty for a new sheet until the Visual Basic project has been touched.
  Text CodeName() const;
  bool Visible() const;
  void SetVisible(bool visible) const;
  bool ProtectContents() const;
  void Activate() const;
  void Delete() const;

  int32_t RowCount() const;
  int32_t ColumnCount() const;
  excel::Range Cells(int32_t row, int32_t column) const;
  excel::Range Range(TextView address) const;
  excel::Range Range(const Area& area) const;
  // Whole rows.
  excel::Range Rows(int32_t first, int32_t last) const;
  excel::Range UsedRange() const;
  // Brings the formulas up to date, also when the user has set calculation to manual.
  void Calculate() const;
  // Pastes the copied cells at the selection.
  void Paste() const;

  excel::Shapes Shapes() const;
  // At its native size, on the top left corner of the active cell. From version 14 on the
  // workbook gets only a link to the file.
  Shape InsertPicture(TextView path) const;
  excel::PageSetup PageSetup() const;
};

class Sheets : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  Sheet Item(int32_t index) const;
  Sheet Item(TextView name) const;
  // By Excel's own comparison, which ignores letter case.
  std::optional<Sheet> Find(TextView name) const;
  std::vector<Sheet> All() const;
  // A worksheet in front of the active sheet. It becomes the active sheet.
  Sheet Add() const;
};

class Window : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetDisplayGridlines(bool on) const;
};

class Workbook : public Wrapper {
 public:
  using Wrapper::Wrapper;

  Text Name() const;
  // The folder; empty for a workbook that has never been saved.
  Text Path() const;
  excel::Sheets Sheets() const;
  excel::Sheets Worksheets() const;
  void Save() const;
  void SetSaved(bool saved) const;
};

class Workbooks : public Wrapper {
 public:
  using Wrapper::Wrapper;

  int32_t Count() const;
  Workbook Item(int32_t index) const;
  Workbook Add() const;
};

}  // namespace tarvelo::excel
