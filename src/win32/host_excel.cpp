// Finds Excel by its windows.
#include "win32/host_excel.h"

#include <windows.h>

#include <oleacc.h>

#include "runtime/error.h"
#include "win32/dispatch_object.h"
#include "win32/display/windowing.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// Walks from this thread's Excel main windows to the Application object behind one of them, and
// can ask Excel to register itself as running. Both jobs start from MainWindows. HostApplication
// goes on through a workbook's child window, while AnnounceHost needs only a main window and does
// nothing without one.
constexpr UINT kRegisterAsRunning = WM_USER + 18;

std::vector<HWND> MainWindows() {
  std::vector<HWND> windows = ThreadWindows();
  // The buffer cuts a longer class name to 15 characters, which still cannot equal the six of
  // XLMAIN.
  std::erase_if(windows, [](HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, ARRAYSIZE(name));
    return FromWide(name) != u"XLMAIN";
  });
  return windows;
}

// The Window object of the workbook in a main window, or null.
ComPtr<IDispatch> WorkbookWindowIn(HWND main) {
  const HWND desk = FindWindowExW(main, nullptr, L"XLDESK", nullptr);
  const HWND book = desk != nullptr ? FindWindowExW(desk, nullptr, L"EXCEL7", nullptr) : nullptr;
  ComPtr<IDispatch> window;
  // A workbook in protected view is shown by another process.
  if (book != nullptr && GetWindowThreadProcessId(book, nullptr) == GetCurrentThreadId()) {
    AccessibleObjectFromWindow(book, OBJID_NATIVEOM, IID_IDispatch, window.OutVoid());
  }
  return window;
}

}  // namespace

ObjectPtr HostApplication() {
  ObjectPtr application;
  // A window without a workbook, or whose Application cannot be fetched, is passed over for the
  // next one.
  for (const HWND main : MainWindows()) {
    if (const ComPtr<IDispatch> window = WorkbookWindowIn(main)) {
      CarryOn(
          [&] { application = DispatchObject{window.Get()}.Get("Application", {}).AsObject(); });
    }
    if (application) break;
  }
  return application;
}

void AnnounceHost() {
  const std::vector<HWND> windows = MainWindows();
  if (!windows.empty()) Send(windows.front(), kRegisterAsRunning);
}

bool IsOfThisThread(IUnknown* object) { return !Query<IClientSecurity>(object); }

}  // namespace tarvelo::win32
