// An in-memory spreadsheet that answers to Excel's automation calls.
#include "spreadsheet/spreadsheet.h"

#include "runtime/error.h"
#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

// Turns the null of a failed lookup into a subscript error. The reference owns nothing, so it
// holds only while something else, such as the model, keeps the object.
template <class T>
T& Existing(const std::shared_ptr<T>& found) {
  if (!found) throw tarvelo::Error(tarvelo::kSubscriptOutOfRange);
  return *found;
}

}  // namespace

// Automation objects get this same shared host, which is how they can outlive the spreadsheet.
Spreadsheet::Spreadsheet(int major_version) : host_(std::make_shared<Host>(major_version)) {
  Model().AddWorkbook();
}

// Automation objects may keep the host alive after this, and a call through them must not reach a
// hook or observer whose owner is gone.
Spreadsheet::~Spreadsheet() {
  Model().hooks = {};
  Calls().observer = nullptr;
}

tarvelo::ObjectPtr Spreadsheet::Automation() const { return ApplicationObject(host_).AsObject(); }

tarvelo::ObjectPtr Spreadsheet::Automation(const WorkbookPtr& workbook) const {
  return WorkbookObject(host_, workbook).AsObject();
}

tarvelo::ObjectPtr Spreadsheet::Automation(const SheetPtr& sheet) const {
  return SheetObject({host_, sheet}).AsObject();
}

tarvelo::ObjectPtr Spreadsheet::Automation(const SheetPtr& sheet, std::vector<Area> areas) const {
  return RangeObject({{host_, sheet}, std::move(areas)}).AsObject();
}

Application& Spreadsheet::Model() const { return host_->application; }
CallLog& Spreadsheet::Calls() const { return host_->calls; }

Workbook& Spreadsheet::ActiveWorkbook() const { return Existing(Model().active_workbook); }
Sheet& Spreadsheet::ActiveSheet() const { return Existing(Model().ActiveSheet()); }

// Looks in the active workbook alone, so it also fails when no workbook is active.
Sheet& Spreadsheet::SheetNamed(TextView name) const {
  return Existing(ActiveWorkbook().FindSheet(name));
}

CommandBar& Spreadsheet::CommandBarNamed(TextView name) const {
  return Existing(Model().FindCommandBar(name));
}

}  // namespace standin
