// The hands of a script: real mouse and keyboard input.
#include "user/user.h"

#include <algorithm>

#include "user/windows.h"

namespace tarvelo::workbench {
namespace {

// Long enough for the display to report a change of focus.
constexpr int kSettleMs = 15;

INPUT Mouse(DWORD flags, int data = 0) {
  return {.type = INPUT_MOUSE, .mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags}};
}

INPUT Key(int virtual_key, DWORD flags = 0) {
  const auto scan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  // This range holds the paging keys, arrows, Insert and Delete. Without the flag they would count
  // as their twins on the numeric keypad.
  if (virtual_key >= VK_PRIOR && virtual_key <= VK_DELETE) flags |= KEYEVENTF_EXTENDEDKEY;
  return {.type = INPUT_KEYBOARD,
          .ki = {.wVk = static_cast<WORD>(virtual_key), .wScan = scan, .dwFlags = flags}};
}

// Sends the character itself and no key, so the keyboard layout plays no part.
INPUT Character(char16_t character, DWORD flags = 0) {
  return {.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = KEYEVENTF_UNICODE | flags}};
}

// Wraps a key round everything already in the list, so the last one added is pressed first and
// released last. For Ctrl+Shift+E that gives Ctrl, Shift and E down, then E, Shift and Ctrl up.
void Hold(int virtual_key, std::vector<INPUT>& inputs) {
  inputs.insert(inputs.begin(), Key(virtual_key));
  inputs.push_back(Key(virtual_key, KEYEVENTF_KEYUP));
}

// A user would move a floating toolbar out of the way. A script should not have to, so input for
// a covered spot is posted to its window.
bool IsCovered(HWND target, POINT point) {
  HWND root = GetAncestor(target, GA_ROOT);
  // A disabled window never counts as covered. Posted messages would reach it in spite of a modal
  // dialog, while real input is held back by the system.
  return IsWindowEnabled(root) && GetAncestor(WindowFromPoint(point), GA_ROOT) != root;
}

void PostMouse(HWND target, UINT message, WPARAM keys, POINT point) {
  // Mouse messages carry positions within the window, not on the screen.
  ScreenToClient(target, &point);
  PostMessageW(target, message, keys, MAKELPARAM(point.x, point.y));
}

void PostClick(HWND target, POINT point, Click click, int held) {
  // The held key is only noted in the message; the state of the keyboard does not change. Keys
  // other than Ctrl and Shift leave no trace here.
  const WPARAM keys = (held == VK_CONTROL ? MK_CONTROL : 0) | (held == VK_SHIFT ? MK_SHIFT : 0);
  if (click == Click::kRight) {
    PostMouse(target, WM_RBUTTONDOWN, keys | MK_RBUTTON, point);
    PostMouse(target, WM_RBUTTONUP, keys, point);
    return;
  }
  PostMouse(target, WM_LBUTTONDOWN, keys | MK_LBUTTON, point);
  PostMouse(target, WM_LBUTTONUP, keys, point);
  // Windows reports a double click as a full single click followed by this message in place of the
  // second press.
  if (click == Click::kDouble) {
    PostMouse(target, WM_LBUTTONDBLCLK, keys | MK_LBUTTON, point);
    PostMouse(target, WM_LBUTTONUP, keys, point);
  }
}

}  // namespace

void User::ClickAt(HWND target, POINT point, Click click, int held) {
  SetCursorPos(point.x, point.y);
  if (IsCovered(target, point)) {
    // Posted messages do not activate a window as a real click would.
    Activate(GetAncestor(target, GA_ROOT));
    PostClick(target, point, click, held);
    return Wait(kSettleMs);
  }
  const bool right = click == Click::kRight;
  const INPUT down = Mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  const INPUT up = Mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  std::vector<INPUT> inputs{down, up};
  if (click == Click::kDouble) inputs.insert(inputs.end(), {down, up});
  if (held != 0) Hold(held, inputs);
  Send(inputs);
}

void User::Drag(HWND target, POINT from, POINT to) {
  SetCursorPos(from.x, from.y);
  if (IsCovered(target, from)) {
    Activate(GetAncestor(target, GA_ROOT));
    PostMouse(target, WM_LBUTTONDOWN, MK_LBUTTON, from);
    PostMouse(target, WM_MOUSEMOVE, MK_LBUTTON, to);
    PostMouse(target, WM_LBUTTONUP, 0, to);
    return Wait(kSettleMs);
  }
  // All of it is sent at once, since a window that is being moved runs a loop of its own.
  constexpr int kScreenUnits = 65536;
  INPUT move = Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  // Absolute moves count 65536 units across the screen, and the 1 makes up for rounding. At a
  // width of 1920, x = 100 gives 3413, which leads back to 99.99 and so to pixel 99; 3414 leads to
  // 100.
  move.mi.dx = MulDiv(to.x, kScreenUnits, GetSystemMetrics(SM_CXSCREEN)) + 1;
  move.mi.dy = MulDiv(to.y, kScreenUnits, GetSystemMetrics(SM_CYSCREEN)) + 1;
  Send({Mouse(MOUSEEVENTF_LEFTDOWN), move, Mouse(MOUSEEVENTF_LEFTUP)});
}

// Leaves the button down, so a ReleaseLeft must follow on every path.
void User::PressLeft(POINT point) {
  SetCursorPos(point.x, point.y);
  Send({Mouse(MOUSEEVENTF_LEFTDOWN)});
}

void User::ReleaseLeft(POINT point) {
  MoveTo(point);
  Send({Mouse(MOUSEEVENTF_LEFTUP)});
}

void User::MoveTo(POINT point) {
  SetCursorPos(point.x, point.y);
  // The input has no distance of its own; SetCursorPos has already placed the pointer.
  Send({Mouse(MOUSEEVENTF_MOVE)});
}

void User::TurnWheel(POINT point, int notches) {
  SetCursorPos(point.x, point.y);
  // Sent notch by notch, as a real wheel turns: -3 gives three inputs of -WHEEL_DELTA.
  for (int turned = 0; turned < std::abs(notches); ++turned) {
    Send({Mouse(MOUSEEVENTF_WHEEL, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA)});
  }
}

void User::Activate(HWND window) {
  if (GetForegroundWindow() == window && GetActiveWindow() == window) return;
  SetForegroundWindow(window);
  Wait(kSettleMs);
}

void User::Press(const std::vector<Keystroke>& strokes) {
  for (const Keystroke& stroke : strokes) {
    std::vector<INPUT> inputs;
    Hold(stroke.virtual_key, inputs);
    if (stroke.shift) Hold(VK_SHIFT, inputs);
    if (stroke.control) Hold(VK_CONTROL, inputs);
    if (stroke.alt) Hold(VK_MENU, inputs);
    Send(inputs);
  }
}

void User::Type(TextView text) {
  std::vector<INPUT> inputs;
  for (const char16_t character : text) {
    inputs.insert(inputs.end(), {Character(character), Character(character, KEYEVENTF_KEYUP)});
  }
  Send(inputs);
}

void User::Wait(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  // Done before the time is looked at, so that Wait(0) still handles what is waiting.
  HandleMessages();
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    // Sleeps until a message comes or the rest of the time is over. The loop condition keeps end -
    // now above 0.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    HandleMessages();
  }
}

void User::Send(std::vector<INPUT> inputs) {
  // Stamped far enough apart that two quick clicks of a script are not a double click.
  time_ = std::max(time_, GetTickCount()) + GetDoubleClickTime() + 1;
  // The whole batch shares one stamp, so both halves of a double click belong together. With a
  // double-click time of 500 ms the next batch is stamped at least 501 ms later.
  for (INPUT& input : inputs) {
    if (input.type == INPUT_MOUSE) input.mi.time = time_;
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  // Gives windows of this thread the chance to react before the script's next step.
  Wait(kSettleMs);
}

void User::HandleMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The watcher's own messages are taken off the queue and dropped; it is told below that the
    // script is running.
    if (watcher_ != nullptr && message.hwnd == watcher_->Hwnd()) continue;
    // This loop takes the place of a system dialog's own, which would give it its keys.
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // True means that the message has been dealt with, and dispatching it again would handle a key
    // twice.
    if (IsSystemDialog(root) && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (watcher_ != nullptr) watcher_->ScriptIsRunning();
}

}  // namespace tarvelo::workbench
