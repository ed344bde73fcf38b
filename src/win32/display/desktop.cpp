// Registers the forms' window class, and finds owners for windows.
#include "win32/display/desktop.h"

namespace tarvelo::win32 {
namespace {

bool IsMainWindow(HWND window) {
  return IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
         (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0 &&
         (GetWindowLongW(window, GWL_STYLE) & WS_MINIMIZEBOX) != 0;
}

}  // namespace

Desktop::Desktop(WNDPROC form_procedure) {
  const WNDCLASSW form_class{.style = CS_DBLCLKS,
                             .lpfnWndProc = form_procedure,
                             .hInstance = OwnModule(),
                             .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                             .lpszClassName = kFormClass};
  RegisterClassW(&form_class);
}

Desktop::~Desktop() { UnregisterClassW(kFormClass, OwnModule()); }

void Desktop::SetModalWindow(HWND window) {
  modal_window_ = window;
  others_.reset();
  if (window != nullptr) others_.emplace(window);
}

HWND Desktop::DialogOwner() const {
  if (modal_window_ != nullptr) return modal_window_;
  const HWND active = GetActiveWindow();
  return IsWindowVisible(active) ? active : HostWindow();
}

HWND Desktop::HostWindow() {
  for (const HWND window : ThreadWindows()) {
    if (IsMainWindow(window)) return window;
  }
  return nullptr;
}

}  // namespace tarvelo::win32
