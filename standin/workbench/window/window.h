// A window whose messages go to a C++ object.
#pragma once

#include <windows.h>

#include <functional>

#include "console.h"

namespace tarvelo::workbench {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Hwnd() const { return hwnd_; }

  // Gets each error that escapes the handling of a message.
  std::function<void(TextView)> on_error = PrintError;

 protected:
  struct Settings {
    Text caption;
    DWORD style = 0;
    DWORD extended_style = 0;
    RECT bounds{};
    HWND parent = nullptr;
  };

  void Create(const Settings& settings);
  virtual LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  RECT ClientArea() const;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
};

}  // namespace tarvelo::workbench
