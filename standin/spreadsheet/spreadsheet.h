// An in-memory spreadsheet that answers to Excel's automation calls.
#pragma once

#include <memory>

#include "runtime/object.h"
#include "spreadsheet/call_log.h"
#include "spreadsheet/model/application.h"

namespace standin {

struct Host;

// Tests and the workbench read and change the model directly; only what goes through the
// automation objects counts as a call.
class Spreadsheet {
 public:
  // Opens "Book1" with one empty sheet, "Sheet1".
  explicit Spreadsheet(int major_version = 16);
  Spreadsheet(const Spreadsheet&) = delete;
  Spreadsheet& operator=(const Spreadsheet&) = delete;
  // Automation objects may outlive the spreadsheet, but the hooks are dropped.
  ~Spreadsheet();

  // The Application object.
  tarvelo::ObjectPtr Automation() const;
  // The objects that Excel's events pass.
  tarvelo::ObjectPtr Automation(const WorkbookPtr& workbook) const;
  tarvelo::ObjectPtr Automation(const SheetPtr& sheet) const;
  tarvelo::ObjectPtr Automation(const SheetPtr& sheet, std::vector<Area> areas) const;

  Application& Model() const;
  CallLog& Calls() const;

  // These fail when there is no such thing.
  Workbook& ActiveWorkbook() const;
  Sheet& ActiveSheet() const;
  Sheet& SheetNamed(TextView name) const;
  CommandBar& CommandBarNamed(TextView name) const;

 private:
  std::shared_ptr<Host> host_;
};

}  // namespace standin
