// Mouse and keyboard. The host's message loop does nothing for our windows, so all of a dialog's
// keyboard handling starts here.
#include "win32/display/form_window.h"

#include <utility>

#include <windowsx.h>

namespace tarvelo::win32 {
namespace {

using forms::Input;
using forms::Kind;
using forms::kLeftButton;
using forms::kMiddleButton;
using forms::kRightButton;

bool IsHeld(int key) { return GetKeyState(key) < 0; }

int ShiftState() {
  const auto held = [](int key, int flag) { return IsHeld(key) ? flag : 0; };
  return held(VK_SHIFT, forms::kShift) | held(VK_CONTROL, forms::kCtrl) |
         held(VK_MENU, forms::kAlt);
}

forms::KeyEvent KeyEventOf(const Message& message) {
  const bool with_alt = (HIWORD(message.lparam) & KF_ALTDOWN) != 0;
  return {static_cast<int>(message.wparam), ShiftState() | (with_alt ? forms::kAlt : 0)};
}

int ButtonsHeld(WPARAM keys) {
  const auto held = [keys](WPARAM key, int button) { return (keys & key) != 0 ? button : 0; };
  return held(MK_LBUTTON, kLeftButton) | held(MK_RBUTTON, kRightButton) |
         held(MK_MBUTTON, kMiddleButton);
}

bool IsPassive(const Peer* peer) { return peer == nullptr || peer->IsPassive(); }

int VirtualKeyOf(int button) {
  return button == kLeftButton ? VK_LBUTTON : button == kRightButton ? VK_RBUTTON : VK_MBUTTON;
}

}  // namespace

std::optional<LRESULT> FormWindow::HandleInput(const Hook& hook, const Message& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return OnMouseDown(hook, message, kLeftButton, message.id == WM_LBUTTONDBLCLK);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return OnMouseDown(hook, message, kRightButton, false);
    case WM_MBUTTONDOWN:
      return OnMouseDown(hook, message, kMiddleButton, false);
    case WM_LBUTTONUP:
      return OnMouseUp(hook, message, kLeftButton);
    case WM_RBUTTONUP:
      return OnMouseUp(hook, message, kRightButton);
    case WM_MBUTTONUP:
      return OnMouseUp(hook, message, kMiddleButton);
    case WM_MOUSEMOVE:
      return OnMouseMove(hook, message);
    case WM_MOUSEWHEEL:
      return OnWheel(hook, message);
    case WM_NCHITTEST: {
      // Frames and the pages of tabs would let the mouse through.
      const LRESULT part = Pass(hook, message);
      return part == HTTRANSPARENT ? HTCLIENT : part;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return OnKeyDown(hook, message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (IsWindowEnabled(window_)) Input::KeyUp(form_, KeyEventOf(message));
      return message.wparam == VK_F10 ? 0 : Pass(hook, message);
    case WM_CHAR:
      return OnCharacter(hook, message);
    case WM_SYSCHAR:
      return key_spent_ ? 0 : Pass(hook, message);
    case WM_SETFOCUS: {
      if (hook.peer == nullptr || site_.mirroring) return std::nullopt;
      const LRESULT result = Pass(hook, message);
      if (!site_.closed && !Input::Focus(hook.peer->GetControl()) && !site_.closed) {
        if (const forms::Control* holder = form_.ActiveControl()) Focus(*holder);
      }
      return result;
    }
    default:
      return std::nullopt;
  }
}

LRESULT FormWindow::OnMouseDown(const Hook& hook, const Message& message, int button, bool again) {
  tip_.Remove();
  forms::Widget& widget = WidgetOf(hook);
  const forms::MouseEvent event = MouseEventOf(hook, message, button);
  const bool left = button == kLeftButton;
  const bool held = IsHeld(VK_LBUTTON);
  if (hook.peer != nullptr && left && !FocusByMouse(hook.peer->GetControl())) return 0;
  // Leaving a field has brought up a message, which took the release that the control would await.
  if (held && !IsHeld(VK_LBUTTON)) return 0;

  buttons_down_ |= button;
  pointer_window_ = message.window;
  pointer_place_ = message.lparam;
  pressed_place_ = MessagePlace();
  pressed_window_ = left && !again ? message.window : nullptr;
  if (!IsPassive(hook.peer)) Pass(hook, message);
  if (site_.closed) return 0;
  // A list box tells of its double clicks itself, and only of those on an item.
  if (!again) {
    Input::MouseDown(widget, event);
  } else if (widget.GetKind() != Kind::kListBox) {
    Input::DoubleClick(widget);
  }
  // The face, a label or a picture that was pressed has the mouse until the button is released, as
  // the system's own controls do, so a quick drag does not leave it behind.
  const bool face = hook.peer != nullptr ? hook.peer->IsPassive() : message.window == window_;
  if (face && !site_.closed && IsHeld(VirtualKeyOf(button)) && IsWindowVisible(message.window)) {
    SetCapture(message.window);
    captured_ = message.window;
  }
  return 0;
}

bool FormWindow::FocusByMouse(forms::Control& control) {
  const forms::Control* const holder = form_.ActiveControl();
  if (Peer* left = holder != nullptr && holder != &control ? FindPeer(*holder) : nullptr) {
    left->FinishEntry();
  }
  return Input::Focus(control);
}

LRESULT FormWindow::OnMouseUp(const Hook& hook, const Message& message, int button) {
  forms::Widget& widget = WidgetOf(hook);
  const forms::MouseEvent event = MouseEventOf(hook, message, button);
  // A window that appears under a held button has no business with its release.
  const bool expected = (buttons_down_ & button) != 0;
  buttons_down_ &= ~button;
  // The system's own controls end their captures themselves.
  if (buttons_down_ == 0 && std::exchange(captured_, nullptr) == GetCapture() &&
      GetCapture() != nullptr) {
    ReleaseCapture();
  }

  if (button == kLeftButton) {
    RECT inside{};
    GetClientRect(message.window, &inside);
    const POINT released{GET_X_LPARAM(message.lparam), GET_Y_LPARAM(message.lparam)};
    const bool clicked =
        std::exchange(pressed_window_, nullptr) == message.window && PtInRect(&inside, released);
    const bool raises_click = IsPassive(hook.peer) || widget.GetKind() == Kind::kTextBox;
    if (!IsPassive(hook.peer)) Pass(hook, message);
    if (clicked && raises_click && !site_.closed) Input::Click(widget);
  }
  if (expected && !site_.closed) Input::MouseUp(widget, event);
  // This opens a field's context menu, unless the handler has put the form away.
  if (button != kLeftButton && expected && IsWindowVisible(window_)) Pass(hook, message);
  return 0;
}

LRESULT FormWindow::OnMouseMove(const Hook& hook, const Message& message) {
  const LRESULT result = Pass(hook, message);
  // Windows repeats the message whenever a window comes or goes, which must not start a drag.
  const bool moved = message.window != pointer_window_ || message.lparam != pointer_place_;
  pointer_window_ = message.window;
  pointer_place_ = message.lparam;
  if (moved && !site_.closed) {
    Input::MouseMove(WidgetOf(hook), MouseEventOf(hook, message, ButtonsHeld(message.wparam)));
  }
  if (!site_.closed && IsWindowVisible(window_)) FollowWithTip(hook, message);
  return result;
}

// The form's own tip also covers the labels and pictures on it.
void FormWindow::FollowWithTip(const Hook& hook, const Message& message) {
  const forms::Tip& own = WidgetOf(hook).GetTip();
  tip_.Follow(message, own.text.empty() && IsPassive(hook.peer) ? form_.GetTip() : own);
}

// A control hands on the turns that it has no use for, and the form is to hear of each only once.
LRESULT FormWindow::OnWheel(const Hook& hook, const Message& message) {
  if (!turning_wheel_) Input::Wheel(form_, GET_WHEEL_DELTA_WPARAM(message.wparam));
  const FlagSet turning{turning_wheel_};
  return Pass(hook, message);
}

LRESULT FormWindow::OnKeyDown(const Hook& hook, const Message& message) {
  const forms::KeyEvent event = KeyEventOf(message);
  key_spent_ = false;
  if (event.code == VK_PROCESSKEY || (hook.peer != nullptr && hook.peer->KeepsKey(event.code))) {
    return Pass(hook, message);
  }
  if (!IsWindowEnabled(window_)) return 0;
  if (event.code == VK_TAB || event.code == VK_MENU) {
    Send(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL));
  }
  // The key's character is in the queue already, and a handler's message box would deliver it.
  key_spent_ = true;
  const forms::KeyResult result = Input::KeyDown(form_, event);
  key_spent_ = result == forms::KeyResult::kSpent;
  // F10 is a key like any other here, and opens no menu.
  return result == forms::KeyResult::kPassed && event.code != VK_F10 ? Pass(hook, message) : 0;
}

LRESULT FormWindow::OnCharacter(const Hook& hook, Message message) {
  const bool of_dialog_key = message.wparam == VK_RETURN || message.wparam == VK_ESCAPE;
  if (message.wparam == VK_TAB || (key_spent_ && of_dialog_key) || !IsWindowEnabled(window_)) {
    return 0;
  }
  // A drop-down list hands its characters on to its own field.
  if (hook.peer != nullptr && hook.peer->InnerWindow() != nullptr &&
      message.window == hook.peer->Handle()) {
    return Pass(hook, message);
  }
  if (hook.peer != nullptr && !Input::Focus(hook.peer->GetControl())) return 0;
  message.wparam = Input::KeyPress(form_, static_cast<char16_t>(message.wparam));
  return message.wparam == 0 ? 0 : Pass(hook, message);
}

forms::MouseEvent FormWindow::MouseEventOf(const Hook& hook, const Message& message,
                                           int button) const {
  POINT point{GET_X_LPARAM(message.lparam), GET_Y_LPARAM(message.lparam)};
  if (hook.peer != nullptr) MapWindowPoints(message.window, hook.peer->Handle(), &point, 1);
  const int shift = ((message.wparam & MK_SHIFT) != 0 ? forms::kShift : 0) |
                    ((message.wparam & MK_CONTROL) != 0 ? forms::kCtrl : 0) |
                    (ShiftState() & forms::kAlt);
  const Scale scale = site_.surface.GetScale();
  return {button, shift, scale.Twips(point.x), scale.Twips(point.y)};
}

forms::Widget& FormWindow::WidgetOf(const Hook& hook) const {
  if (hook.peer == nullptr) return form_;
  return hook.peer->GetControl();
}

}  // namespace tarvelo::win32
