// What the windows of all forms share: their class, their owners and which of them are enabled.
#pragma once

#include <optional>

#include "win32/display/common_controls.h"
#include "win32/display/windowing.h"

namespace tarvelo::win32 {

inline constexpr wchar_t kFormClass[] = L"Tarvelo.Form";

class Desktop {
 public:
  explicit Desktop(WNDPROC form_procedure);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  // Leaves only this window enabled, or for null all that were before.
  void SetModalWindow(HWND window);
  // The window that a new dialog or box belongs over.
  HWND DialogOwner() const;
  // The host's main window, or null.
  static HWND HostWindow();

  CommonControls controls;
  // Set while we show or hide a window. The forms' own rules then say which of them is active.
  bool rearranging = false;

 private:
  HWND modal_window_ = nullptr;
  std::optional<OthersDisabled> others_;
};

}  // namespace tarvelo::win32
