// The whole add-in, attached to the stand-in spreadsheet, with memory for settings and files and no
// windows. The start-up has not run.
#pragma once

#include "addin/addin.h"
#include "spreadsheet/spreadsheet.h"
#include "support/memory_ports.h"
#include "support/windowless_display.h"

namespace tarvelo::test {

struct Rig {
  explicit Rig(int excel_version = 16);
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig();

  // Files of the data folder, by name and as text.
  static Text DataFolder();
  static Text DataPath(TextView name);
  void PutDataFile(TextView name, TextView content);
  Text DataFile(TextView name) const;

  // Nothing that a command switches off for a while has been left off.
  bool ExcelIsUsable() const;

  standin::Spreadsheet host;
  MemorySettings settings;
  MemorySystem system;
  WindowlessDisplay display;
  AddIn addin{settings, system, display};
  Session& session = addin.session;
  // A test may replace a service to observe it.
  Services& services = addin.services;
};

}  // namespace tarvelo::test
