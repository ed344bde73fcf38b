// The Excel that has loaded this library.
#pragma once

#include "runtime/object.h"

namespace tarvelo::win32 {

inline constexpr TextView kExcelProgId = u"Excel.Application";

// Its application, reached through a workbook's window; null while this thread has no such window.
// The table of running objects names only the Excel that was started first.
ObjectPtr HostApplication();
// Makes it enter that table, which by itself it does only when it first loses the focus.
void AnnounceHost();

}  // namespace tarvelo::win32
