// What the handlers of mouse and keyboard events are given.
#pragma once

#include <functional>

namespace tarvelo::forms {

// Mouse buttons; those held together are summed.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Modifier keys; those held together are summed.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;

// Windows' virtual-key codes. Letters and digits have the codes of their capitals.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyNumpad0 = 96;
inline constexpr int kKeyNumpad9 = 105;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF12 = 123;

struct MouseEvent {
  // The button that went down or up; for a move, all that are held.
  int button = 0;
  int shift = 0;
  // Twips from the top left corner of the control.
  int x = 0;
  int y = 0;
};

struct KeyEvent {
  // A handler sets this to 0 to keep the key from the control. Its character still arrives.
  int code = 0;
  int shift = 0;
};

using Handler = std::function<void()>;
using MouseHandler = std::function<void(const MouseEvent&)>;
using KeyHandler = std::function<void(KeyEvent&)>;
// A handler sets the character to 0 to drop it.
using CharacterHandler = std::function<void(char16_t&)>;

}  // namespace tarvelo::forms
