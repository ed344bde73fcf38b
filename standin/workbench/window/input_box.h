// The dialog of Application.InputBox.
#pragma once

#include <windows.h>

#include <optional>

#include "spreadsheet/model/application.h"

namespace tarvelo::workbench {

class InputBox {
 public:
  // The entry, or nothing for Cancel. While cells are asked for, the owner stays usable.
  std::optional<Text> Ask(HWND owner, const standin::InputRequest& request);

  bool WantsCells() const;
  void SetEntry(const Text& text) const;

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
  void AddControls(HWND dialog);

  standin::InputRequest request_;
  HWND field_ = nullptr;
  Text entry_;
};

}  // namespace tarvelo::workbench
