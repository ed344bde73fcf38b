// The one tooltip window of a form, made for whatever the pointer is over.
#pragma once

#include "forms/look.h"
#include "win32/display/common_controls.h"
#include "win32/display/windowing.h"

namespace tarvelo::win32 {

class TipWindow {
 public:
  explicit TipWindow(const CommonControls& controls) : controls_(controls) {}
  TipWindow(const TipWindow&) = delete;
  TipWindow& operator=(const TipWindow&) = delete;
  ~TipWindow() { Remove(); }

  // Passes on a mouse message of a window that is to have this tip.
  void Follow(const Message& message, const forms::Tip& tip);
  void Remove();

 private:
  void Create();

  const CommonControls& controls_;
  HWND window_ = nullptr;
  HWND tool_ = nullptr;
  forms::Tip tip_;
};

}  // namespace tarvelo::win32
