// The Excel application, and what is selected in it.
#include "excel/application.h"

#include "excel/excel.h"
#include "runtime/convert.h"

namespace tarvelo::excel {
namespace {

// Wraps Excel's Application object and its current selection, reaching each member by its name
// through the shared Get, Put and Call helpers. Members that yield objects wrap them in the
// matching class. The three input functions all go through InputBox, which passes Excel one of the
// type codes below, and each then tells a cancelled dialog from an answer. Selection can stand for
// any kind of object, so its type has to be checked before it is converted.
constexpr int32_t kNumberInput = 1;
constexpr int32_t kTextInput = 2;
constexpr int32_t kRangeInput = 8;

}  // namespace

Text Application::Version() const { return GetText("Version"); }

// The type needs its namespace here, since inside the class the plain name means this member
// function. The same holds for Selection, Sheets and CommandBars.
Workbooks Application::Workbooks() const { return GetObjectAs<excel::Workbooks>("Workbooks"); }
Workbook Application::ActiveWorkbook() const { return GetObjectAs<Workbook>("ActiveWorkbook"); }
Window Application::ActiveWindow() const { return GetObjectAs<Window>("ActiveWindow"); }
Sheet Application::ActiveSheet() const { return GetObjectAs<Sheet>("ActiveSheet"); }
Range Application::ActiveCell() const { return GetObjectAs<Range>("ActiveCell"); }
Selection Application::Selection() const { return GetObjectAs<excel::Selection>("Selection"); }
Sheets Application::Sheets() const { return GetObjectAs<excel::Sheets>("Sheets"); }
Sheets Application::Worksheets() const { return GetObjectAs<excel::Sheets>("Worksheets"); }
CommandBars Application::CommandBars() const {
  return GetObjectAs<excel::CommandBars>("CommandBars");
}

bool Application::EnableEvents() const { return GetBool("EnableEvents"); }
// The switch belongs to Excel and outlasts this call, so whoever turns events off has to turn them
// on again, after a failure as well.
void Application::SetEnableEvents(bool on) const { Put("EnableEvents", on); }
bool Application::ScreenUpdating() const { return GetBool("ScreenUpdating"); }
void Application::SetScreenUpdating(bool on) const { Put("ScreenUpdating", on); }
bool Application::DisplayAlerts() const { return GetBool("DisplayAlerts"); }
void Application::SetDisplayAlerts(bool on) const { Put("DisplayAlerts", on); }
bool Application::Interactive() const { return GetBool("Interactive"); }
void Application::SetInteractive(bool on) const { Put("Interactive", on); }
int32_t Application::Calculation() const { return GetInt("Calculation"); }
void Application::SetCalculation(int32_t mode) const { Put("Calculation", mode); }

bool Application::MoveAfterReturn() const { return GetBool("MoveAfterReturn"); }
void Application::SetMoveAfterReturn(bool on) const { Put("MoveAfterReturn", on); }
int32_t Application::MoveAfterReturnDirection() const { return GetInt("MoveAfterReturnDirection"); }
void Application::SetMoveAfterReturnDirection(int32_t direction) const {
  Put("MoveAfterReturnDirection", direction);
}
void Application::SetWindowState(int32_t state) const { Put("WindowState", state); }

std::optional<double> Application::InputNumber(TextView prompt, TextView title) const {
  const Variant answer = InputBox(prompt, title, {}, kNumberInput);
  // Tests the type and not the value: an entered 0 is a valid answer and must not pass for Cancel.
  if (answer.IsBool()) return std::nullopt;
  return ToDouble(answer);
}

std::optional<Text> Application::InputText(TextView prompt, TextView title,
                                           TextView initial) const {
  const Variant answer = InputBox(prompt, title, initial, kTextInput);
  // The word "False" typed by the user arrives as text, so it is not mistaken for Cancel. An empty
  // entry is likewise an answer, not nullopt.
  if (answer.IsBool()) return std::nullopt;
  return ToText(answer);
}

std::optional<Range> Application::InputRange(TextView prompt, TextView title) const {
  const Variant answer = InputBox(prompt, title, {}, kRangeInput);
  // A chosen range arrives as an object; the false of Cancel does not.
  if (!answer.IsObject()) return std::nullopt;
  return Range{answer.AsObject()};
}

// Cancel answers false, whatever the type.
Variant Application::InputBox(TextView prompt, TextView title, TextView initial,
                              int32_t type) const {
  const Variant skipped = Missing{};
  // Arguments go by position. The four skipped ones after the initial value keep the type in
  // eighth place, where Excel expects it. An empty initial text is left out altogether.
  return Get("InputBox", {prompt, title, initial.empty() ? skipped : Variant{initial}, skipped,
                          skipped, skipped, skipped, type});
}

Range Application::Intersect(const Range& first, const Range& second) const {
  // Excel answers Nothing for ranges that share no cell, so callers must not take an overlap for
  // granted.
  return GetObjectAs<Range>("Intersect", {first.Automation(), second.Automation()});
}

double Application::InchesToPoints(double inches) const {
  return ToDouble(Get("InchesToPoints", {inches}));
}

// The result is dropped; all a caller can learn is whether Excel refuses access to its VBA editor.
void Application::TouchVbe() const { Call("VBE"); }
void Application::Quit() const { Call("Quit"); }

bool Selection::IsRange() const { return TypeName() == kRangeType; }
// Wraps the same object without checking it, so call IsRange first. AsTextBox likewise relies on
// an earlier look at TypeName.
Range Selection::AsRange() const { return Range{Automation()}; }
TextBox Selection::AsTextBox() const { return TextBox{Automation()}; }
ShapeRange Selection::ShapeRange() const { return GetObjectAs<excel::ShapeRange>("ShapeRange"); }
// Goes through the shape range, so it suits selected shapes and not selected cells.
Text Selection::Name() const { return ShapeRange().Name(); }
int32_t Selection::Count() const { return GetInt("Count"); }
void Selection::SetVerticalAlignment(int32_t alignment) const {
  Put("VerticalAlignment", alignment);
}

}  // namespace tarvelo::excel
