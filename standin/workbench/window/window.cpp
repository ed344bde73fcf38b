// A window whose messages go to a C++ object.
#include "window/window.h"

#include "runtime/error.h"
#include "win32/com_error.h"
#include "win32/wide.h"

namespace tarvelo::workbench {

Window::~Window() {
  if (hwnd_ == nullptr) return;
  // The derived object is already gone here. Clearing the pointer first sends the messages of the
  // destruction itself to DefWindowProcW and not to this object.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void Window::Create(const Settings& settings) {
  // Static, so that the class is registered once, at the first Create. Without CS_DBLCLKS no
  // WM_LBUTTONDBLCLK would arrive.
  static const WNDCLASSW kClass{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = L"Workbench"};
  [[maybe_unused]] static const ATOM kRegistered = RegisterClassW(&kClass);
  const RECT& bounds = settings.bounds;
  hwnd_ = CreateWindowExW(settings.extended_style, kClass.lpszClassName,
                          win32::Wide(settings.caption), settings.style, bounds.left, bounds.top,
                          bounds.right - bounds.left, bounds.bottom - bounds.top, settings.parent,
                          nullptr, kClass.hInstance, nullptr);
  if (hwnd_ == nullptr) throw win32::ErrorFromWindows(GetLastError());
  // Messages sent while CreateWindowExW runs, WM_CREATE among them, find no pointer and get the
  // default handling, so Handle does not see them.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT Window::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

RECT Window::ClientArea() const {
  RECT area{};
  GetClientRect(hwnd_, &area);
  return area;
}

LRESULT Window::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (window == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  LRESULT result = 0;
  // A C++ exception must not unwind through Windows, which calls this procedure. After a failure
  // the error goes to on_error and the answer stays 0.
  if (const auto failure = CarryOn([&] { result = window->Handle(message, wparam, lparam); })) {
    window->on_error(failure->Description());
  }
  return result;
}

}  // namespace tarvelo::workbench
