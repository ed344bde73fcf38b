// What the workbench tells whoever started it.
#include "console.h"

#include <windows.h>

namespace tarvelo::workbench {
namespace {

void Write(DWORD stream, TextView text) {
  const std::string line = ToUtf8(text) + '\n';
  DWORD written = 0;
  WriteFile(GetStdHandle(stream), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

void PrintLine(TextView text) { Write(STD_OUTPUT_HANDLE, text); }
void PrintError(TextView text) { Write(STD_ERROR_HANDLE, text); }

}  // namespace tarvelo::workbench
