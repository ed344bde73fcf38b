// The one window procedure of forms and their controls, and what it tells the form.
#include "win32/display/form_window.h"

namespace tarvelo::win32 {

using forms::Input;

void FormWindow::Attach(HWND window, Peer* peer) {
  Hook& hook = hooks_.emplace_back(Hook{this, peer, DefWindowProcW});
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&hook));
  if (peer == nullptr) return;
  hook.usual = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
  const auto* hook = reinterpret_cast<const Hook*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (hook == nullptr) return DefWindowProcW(window, id, wparam, lparam);

  const std::shared_ptr<FormWindow> self = hook->owner->weak_from_this().lock();
  if (id == WM_NCDESTROY) {
    WithdrawName(window);
    if (hook->peer == nullptr) {
      hook->owner->window_ = nullptr;
      hook->owner->until_destroyed_.reset();
    }
  }
  if (!self || self->site_.closed) return CallWindowProcW(hook->usual, window, id, wparam, lparam);

  LRESULT result = 0;
  // Handlers' errors have been shown already; a box for one of our own could recur without end.
  CarryOn([&] { result = self->Handle(*hook, {window, id, wparam, lparam}); });
  return result;
}

LRESULT FormWindow::Handle(const Hook& hook, const Message& message) {
  std::optional<LRESULT> result = HandleInput(hook, message);
  if (!result && hook.peer == nullptr) result = HandleFormMessage(message);
  return result ? *result : Pass(hook, message);
}

// Lets the control do what it usually does with the message.
LRESULT FormWindow::Pass(const Hook& hook, const Message& message) {
  if (hook.peer != nullptr && !site_.closed) {
    if (const auto result = hook.peer->Intercept(message)) return *result;
  }
  const LRESULT result =
      CallWindowProcW(hook.usual, message.window, message.id, message.wparam, message.lparam);
  if (hook.peer != nullptr && !site_.closed) hook.peer->Observe(message);
  return result;
}

std::optional<LRESULT> FormWindow::HandleFormMessage(const Message& message) {
  switch (message.id) {
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
      site_.surface.PaintBackdrop(reinterpret_cast<HDC>(message.wparam), window_,
                                  ClientArea(window_));
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      site_.surface.InvalidateBackdrop();
      return std::nullopt;
    case WM_DPICHANGED:
      OnDpiChanged(*reinterpret_cast<const RECT*>(message.lparam));
      return 0;
    case WM_MOVE:
      if (RECT outside{}; !site_.mirroring && GetWindowRect(window_, &outside)) {
        const Scale screen = Scale::OfScreen();
        Input::WindowMoved(form_, {screen.Twips(outside.left), screen.Twips(outside.top)});
      }
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(message.wparam) != WA_INACTIVE);
      return 0;
    case WM_MOUSEACTIVATE:
      // A click that comes in the middle of a command does nothing, so it takes no window either.
      if (form_.GetDisplay().IsBusy() && !form_.IsModal()) return MA_NOACTIVATEANDEAT;
      return std::nullopt;
    case WM_SETFOCUS:
      KeepFocusInside();
      return 0;
    case WM_TIMER:
      if (auto* timer = dynamic_cast<forms::Timer*>(form_.Controls().at(message.wparam - 1))) {
        Input::Tick(*timer);
      }
      return 0;
    case WM_CLOSE:
      if (IsWindowEnabled(window_)) Input::CloseCommand(form_);
      return 0;
    case WM_DESTROY:
      until_destroyed_ = shared_from_this();
      form_.Unload();
      return 0;
    case WM_HELP:
      // F1 is the form's own key, and must not open the host's help as well.
      return TRUE;
    default:
      return HandleNotification(message);
  }
}

std::optional<LRESULT> FormWindow::HandleNotification(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
    case WM_HSCROLL:
      if (Peer* peer = FindPeer(reinterpret_cast<HWND>(message.lparam)); peer && !site_.mirroring) {
        peer->OnCommand(HIWORD(message.wparam));
      }
      return 0;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(message.lparam);
      Peer* peer = FindPeer(header.hwndFrom);
      if (peer == nullptr) return 0;
      if (header.code == static_cast<UINT>(NM_CUSTOMDRAW)) {
        return peer->OnCustomDraw(reinterpret_cast<NMCUSTOMDRAW&>(header));
      }
      return site_.mirroring ? 0 : peer->OnNotify(header);
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lparam);
      if (Peer* peer = FindPeer(item.hwndItem)) peer->OnDrawItem(item);
      return TRUE;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      if (Peer* peer = FindPeer(reinterpret_cast<HWND>(message.lparam))) {
        return reinterpret_cast<LRESULT>(peer->OnColor(reinterpret_cast<HDC>(message.wparam)));
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void FormWindow::OnActivate(bool active) {
  if (!active || !desktop_.rearranging) Input::WindowActivated(form_, active);
  if (active && !site_.closed) KeepFocusInside();
}

void FormWindow::OnDpiChanged(const RECT& suggested) {
  site_.surface.Rescale();
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, WidthOf(suggested),
               HeightOf(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
  MirrorFormPlace();
  for (const auto& peer : peers_) peer->MirrorAll();
  site_.surface.InvalidateBackdrop();
}

}  // namespace tarvelo::win32
