// The Excel that has loaded this library.
#pragma once

#include <unknwn.h>

#include "runtime/object.h"

namespace tarvelo::win32 {

inline constexpr TextView kExcelProgId = u"Excel.Application";

// Its application, reached through a workbook's window; null while this thread has no such window.
// The table of running objects names only the Excel that was started first.
ObjectPtr HostApplication();
// Makes it enter that table, which by itself it does only when it first loses the focus.
void AnnounceHost();
// Whether an object lives on this thread. One of another process, or of another thread, comes as a
// proxy, and only proxies speak of the security of their calls.
bool IsOfThisThread(IUnknown* object);

}  // namespace tarvelo::win32
