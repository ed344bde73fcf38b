// Keystrokes in the notation of Application.OnKey: "^e", "+{F5}", "%o", "{ENTER}".
#pragma once

#include <compare>
#include <vector>

#include "runtime/text.h"

namespace tarvelo::workbench {

struct Keystroke {
  int virtual_key = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;

  auto operator<=>(const Keystroke&) const = default;
};

// Fails for a key that the keyboard does not have.
std::vector<Keystroke> ParseKeys(TextView notation);

}  // namespace tarvelo::workbench
