// Finding this thread's windows and their controls from outside, as a user sees them.
#pragma once

#include <windows.h>

#include <vector>

#include "runtime/text.h"

namespace tarvelo::workbench {

Text CaptionOf(HWND window);
Text ClassOf(HWND window);
bool HasClass(HWND window, TextView name);
// A dialog that the system runs: a message box, the colour box, an input box.
bool IsSystemDialog(HWND window);
// The name that the forms layer gives a form or a control, or "".
Text NameOf(HWND window);
// A caption without its mnemonic, whether that is written "&Yes" or "はい(&Y)".
Text WithoutMnemonic(TextView caption);
// Whether a caption is the wanted one, mnemonic or not. A wanted text may end in "*".
bool CaptionMatches(TextView caption, TextView wanted);
// Whether the window has this name or caption.
bool IsCalled(HWND window, TextView wanted);

// The visible top-level windows, front to back, without tooltips and dropped lists.
std::vector<HWND> OpenWindows();
// The visible controls at any depth.
std::vector<HWND> ControlsOf(HWND window);
// By name, then by caption, then by class and number, as in "Edit#1". Null if there is none.
HWND FindControl(HWND window, TextView wanted);
// The text of a message box.
Text MessageOf(HWND dialog);

RECT ScreenBounds(HWND window);
POINT CentreOf(const RECT& area);
POINT ToScreen(HWND window, POINT client);

// Without a window manager, the display raises whichever window takes the focus, even over topmost
// ones. This shows them in front again.
void RaiseFloatingWindows();

// Keeps a window in front of the floating ones, for as long as this lives.
class Uncovered {
 public:
  explicit Uncovered(HWND window);
  Uncovered(const Uncovered&) = delete;
  Uncovered& operator=(const Uncovered&) = delete;
  ~Uncovered();

 private:
  HWND window_;
  bool was_topmost_;
};

}  // namespace tarvelo::workbench
