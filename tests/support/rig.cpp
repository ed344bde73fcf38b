// Assembles the rig.
#include "support/rig.h"

#include "core/folders.h"
#include "runtime/cp932.h"
#include "runtime/text_file.h"

namespace tarvelo::test {

// The start-up would find the running Excel through the system. As it has not run, the session is
// given the same host directly.
Rig::Rig(int excel_version) : host(excel_version) {
  system.running_excel = host.Automation();
  session.XlApp = excel::Application{host.Automation()};
}

Rig::~Rig() = default;

Text Rig::DataFolder() { return JoinPath(kDocuments, kDataFolderName); }

Text Rig::DataPath(TextView name) { return JoinPath(DataFolder(), name); }

// The file holds code page 932 bytes, and DataFile decodes the same way. A test of another
// encoding has to use system.files itself.
void Rig::PutDataFile(TextView name, TextView content) {
  system.files.Put(DataPath(name), ToCp932(content));
}

Text Rig::DataFile(TextView name) const { return FromCp932(system.files.Peek(DataPath(name))); }

bool Rig::ExcelIsUsable() const {
  const standin::Application& excel = host.Model();
  return excel.interactive && excel.enable_events && excel.screen_updating && excel.display_alerts;
}

}  // namespace tarvelo::test
