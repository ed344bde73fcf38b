// The hands of a script: real mouse and keyboard input.
#pragma once

#include <windows.h>

#include <vector>

#include "user/keys.h"
#include "user/watcher.h"

namespace tarvelo::workbench {

enum class Click { kLeft, kRight, kDouble };

// Every action returns when its input has been handled. Points are on the screen.
class User {
 public:
  explicit User(Watcher* watcher = nullptr) : watcher_(watcher) {}

  // `held` is VK_CONTROL, VK_SHIFT or 0.
  void ClickAt(HWND target, POINT point, Click click = Click::kLeft, int held = 0);
  void Drag(HWND target, POINT from, POINT to);
  // A drag in steps: pressed here, moved with MoveTo, and released there.
  void PressLeft(POINT point);
  void ReleaseLeft(POINT point);
  void MoveTo(POINT point);
  // Positive notches turn the wheel away from the user.
  void TurnWheel(POINT point, int notches);
  void Activate(HWND window);
  void Press(const std::vector<Keystroke>& strokes);
  // Any characters, as an input method would deliver them.
  void Type(TextView text);
  // Runs the message loop until the time is over and nothing is left to handle.
  void Wait(int milliseconds = 0);

 private:
  void Send(std::vector<INPUT> inputs);
  void HandleMessages();

  Watcher* watcher_;
  DWORD time_ = 0;
};

}  // namespace tarvelo::workbench
