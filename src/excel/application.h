// The Excel application, and what is selected in it.
#pragma once

#include "excel/wrapper.h"

namespace tarvelo::excel {

class CommandBars;
class Range;
class Selection;
class ShapeRange;
class Sheet;
class Sheets;
class TextBox;
class Window;
class Workbook;
class Workbooks;

class Application : public Wrapper {
 public:
  using Wrapper::Wrapper;

  // Such as "16.0".
  Text Version() const;

  excel::Workbooks Workbooks() const;
  // These are unset while no workbook is open.
  Workbook ActiveWorkbook() const;
  Window ActiveWindow() const;
  Sheet ActiveSheet() const;
  Range ActiveCell() const;
  excel::Selection Selection() const;
  // The sheets of the active workbook, with and without its chart sheets.
  excel::Sheets Sheets() const;
  excel::Sheets Worksheets() const;
  excel::CommandBars CommandBars() const;

  // To switch one of these for a while, see excel/guards.h.
  bool EnableEvents() const;
  void SetEnableEvents(bool on) const;
  bool ScreenUpdating() const;
  void SetScreenUpdating(bool on) const;
  bool DisplayAlerts() const;
  void SetDisplayAlerts(bool on) const;
  bool Interactive() const;
  void SetInteractive(bool on) const;
  int32_t Calculation() const;
  void SetCalculation(int32_t mode) const;

  bool MoveAfterReturn() const;
  void SetMoveAfterReturn(bool on) const;
  int32_t MoveAfterReturnDirection() const;
  void SetMoveAfterReturnDirection(int32_t direction) const;
  void SetWindowState(int32_t state) const;

  // Excel's own input box. Cancel gives nothing.
  std::optional<double> InputNumber(TextView prompt, TextView title) const;
  std::optional<Text> InputText(TextView prompt, TextView title, TextView initial = {}) const;
  std::optional<Range> InputRange(TextView prompt, TextView title) const;

  // The cells that both ranges hold; unset when there are none.
  Range Intersect(const Range& first, const Range& second) const;
  double InchesToPoints(double inches) const;
  // Makes Excel give code names to sheets that lack one. Fails unless the user trusts access to
  // the Visual Basic project.
  void TouchVbe() const;
  void Quit() const;

 private:
  Variant InputBox(TextView prompt, TextView title, TextView initial, int32_t type) const;
};

// Cells, one drawing object or several; TypeName tells which. Asking for what the selected kind
// does not have is an error.
class Selection : public Wrapper {
 public:
  using Wrapper::Wrapper;

  bool IsRange() const;
  Range AsRange() const;
  TextBox AsTextBox() const;
  excel::ShapeRange ShapeRange() const;

  // That of the one selected shape, as Shape::Name gives it. The selection's own name can be a
  // translation of it.
  Text Name() const;
  int32_t Count() const;
  void SetVerticalAlignment(int32_t alignment) const;
};

}  // namespace tarvelo::excel
