// Small tools for working with windows.
#pragma once

#include <windows.h>

#include <type_traits>
#include <vector>

#include "runtime/text.h"

namespace tarvelo::win32 {

struct Message {
  HWND window;
  UINT id;
  WPARAM wparam;
  LPARAM lparam;
};

// The library or program that this code is part of.
HINSTANCE OwnModule();

// SendMessage for parameters that are numbers or pointers.
template <class First = WPARAM, class Second = LPARAM>
LRESULT Send(HWND window, UINT id, First first = {}, Second second = {}) {
  const auto bits = []<class T>(T value) {
    if constexpr (std::is_pointer_v<T>) {
      return reinterpret_cast<LPARAM>(value);
    } else {
      return static_cast<LPARAM>(value);
    }
  };
  return SendMessageW(window, id, static_cast<WPARAM>(bits(first)), bits(second));
}

Text WindowText(HWND window);
// Leaves a window that has the text already alone, so that it does not flicker.
void ShowText(HWND window, const Text& text);
RECT ClientArea(HWND window);
// This thread's top-level windows, from the front to the back.
std::vector<HWND> ThreadWindows();
bool IsTopmost(HWND window);

// Lets other programs find a window by name. The name must be taken off before the window ends.
void PublishName(HWND window, const Text& name);
void WithdrawName(HWND window);

// Disables this thread's visible windows but one for a scope.
class [[nodiscard]] OthersDisabled {
 public:
  explicit OthersDisabled(HWND spared);
  OthersDisabled(const OthersDisabled&) = delete;
  OthersDisabled& operator=(const OthersDisabled&) = delete;
  ~OthersDisabled();

 private:
  std::vector<HWND> disabled_;
};

// Sets a flag for a scope, and then gives it its old value back.
class [[nodiscard]] FlagSet {
 public:
  explicit FlagSet(bool& flag) : flag_(flag), before_(flag) { flag = true; }
  FlagSet(const FlagSet&) = delete;
  FlagSet& operator=(const FlagSet&) = delete;
  ~FlagSet() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

// Where on the screen the pointer was when the message that is being handled came about.
POINT MessagePlace();

}  // namespace tarvelo::win32
