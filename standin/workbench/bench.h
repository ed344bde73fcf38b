// The stand-in, its window and the companion's macros, connected as they are in Excel.
#pragma once

#include "companion.h"
#include "spreadsheet/spreadsheet.h"
#include "window/menu.h"
#include "window/sheet_window.h"

namespace tarvelo::workbench {

class Bench {
 public:
  // On a workbook of that major version of Excel.
  Bench(Text companion_file, int excel_version);

  standin::Spreadsheet& Spreadsheet() { return spreadsheet_; }
  Exposer& Objects() { return exposer_; }
  SheetWindow& MainWindow() { return window_; }

  void StartAddIn();
  // What closing Excel does: the events of closing each workbook, then Ordelix_Stop.
  void StopAddIn();
  // Others no longer find the running spreadsheet.
  void Withdraw() { running_.reset(); }
  // Runs the entry's macro.
  void Choose(const MenuEntry& entry);

  // Gets the errors of macros and of the window. At first it shows them in a message box.
  std::function<void(TextView)> on_error;
  // While set, it gets each context menu, which then does not open.
  std::function<void(const standin::CommandBar&)> take_menu;

 private:
  SheetWindow::Actions WindowActions();
  void ConnectRequests();
  void ConnectEvents();
  bool RaiseOnSelection(TextView handler, const standin::SheetPtr& sheet);
  void ShowMenu(standin::CommandBar& bar, std::optional<standin::Point> position);

  standin::Spreadsheet spreadsheet_;
  Exposer exposer_;
  Companion companion_;
  SheetWindow window_;
  std::optional<RunningInstance> running_;
};

}  // namespace tarvelo::workbench
