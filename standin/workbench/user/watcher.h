// Deals with the windows that hold a script up: modal forms and message boxes.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "runtime/text.h"
#include "window/window.h"

namespace tarvelo::workbench {

// A script and the add-in share one thread, so the script stands still while a modal window is
// open. The watcher's timer still arrives, through that window's own message loop.
class Watcher : public Window {
 public:
  using Handler = std::function<void(HWND)>;
  struct Reports {
    // An OK-only message that no handler claimed, just before it is dismissed.
    std::function<void(TextView caption, TextView message)> dismissed;
    // The run cannot go on.
    std::function<void(TextView reason)> stuck;
  };

  Watcher(HWND main_window, Reports reports);

  // Runs the handler once, when a window of that caption or name is waiting. Handlers for the
  // same window take their turns in the order in which they were given.
  void Claim(Text window, Handler handler);
  // The windows that were claimed and never came.
  std::vector<Text> OpenClaims() const;
  // Tells the watcher that the script is running, and so nothing is waiting.
  void ScriptIsRunning() { waiting_ = nullptr; }

 private:
  struct Claimed {
    Text window;
    Handler handler;
  };

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Look();
  bool RunHandler(HWND window);
  void AnswerDialog(HWND dialog);
  void KeepWaiting(HWND window);

  HWND main_window_;
  Reports reports_;
  std::vector<Claimed> claims_;
  // The windows whose handlers are running.
  std::vector<HWND> in_hand_;
  HWND waiting_ = nullptr;
  ULONGLONG waiting_since_ = 0;
};

}  // namespace tarvelo::workbench
