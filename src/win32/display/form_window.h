// The window of a form, with one child window for each of its controls.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "forms/form.h"
#include "win32/display/desktop.h"
#include "win32/display/peer.h"
#include "win32/display/tip_window.h"

namespace tarvelo::win32 {

// Every window procedure holds a reference while it runs. So a handler may unload the form, and the
// windows are destroyed only once the system's code for them has returned.
class FormWindow : public forms::Window, public std::enable_shared_from_this<FormWindow> {
 public:
  static std::shared_ptr<FormWindow> Open(forms::Form& form, Desktop& desktop);
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam);

  FormWindow(forms::Form& form, Desktop& desktop);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  ~FormWindow() override;

  void Update(const forms::Widget& widget, forms::Change change) override;
  void Show() override;
  void Hide() override;
  void Close() noexcept override;
  void RunModal(const bool& ended) override;
  void Focus(const forms::Control& control) override;
  void DropDown(const forms::ComboBox& box) override;
  void Drag() override;

 private:
  // A window whose messages come to us: the form's own, which has no peer, or a control's.
  struct Hook {
    FormWindow* owner;
    Peer* peer;
    WNDPROC usual;
  };

  // form_window.cpp: from the form to the windows.
  void CreateControls();
  void MirrorForm(forms::Change change);
  void MirrorFormPlace();
  void MirrorTimer(const forms::Timer& timer);
  void MoveToCenter();
  void ChooseOwner();
  void UpdateModalWindow();
  void KeepFocusInside();
  Peer* FindPeer(const forms::Widget& widget) const;
  Peer* FindPeer(HWND window) const;

  // form_messages.cpp: from the windows to the form.
  void Attach(HWND window, Peer* peer);
  LRESULT Handle(const Hook& hook, const Message& message);
  LRESULT Pass(const Hook& hook, const Message& message);
  std::optional<LRESULT> HandleFormMessage(const Message& message);
  std::optional<LRESULT> HandleNotification(const Message& message);
  void OnActivate(bool active);
  void OnDpiChanged(const RECT& suggested);

  // form_input.cpp: mouse and keyboard.
  std::optional<LRESULT> HandleInput(const Hook& hook, const Message& message);
  LRESULT OnMouseDown(const Hook& hook, const Message& message, int button, bool again);
  bool FocusByMouse(forms::Control& control);
  LRESULT OnMouseUp(const Hook& hook, const Message& message, int button);
  LRESULT OnMouseMove(const Hook& hook, const Message& message);
  LRESULT OnWheel(const Hook& hook, const Message& message);
  LRESULT OnKeyDown(const Hook& hook, const Message& message);
  LRESULT OnCharacter(const Hook& hook, Message message);
  forms::MouseEvent MouseEventOf(const Hook& hook, const Message& message, int button) const;
  forms::Widget& WidgetOf(const Hook& hook) const;
  void FollowWithTip(const Hook& hook, const Message& message);

  forms::Form& form_;
  forms::Display& display_;
  Desktop& desktop_;
  HWND window_;
  Site site_;
  TipWindow tip_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::list<Hook> hooks_;
  // Itself, while the system destroys its windows along with their owner.
  std::shared_ptr<FormWindow> until_destroyed_;

  // The buttons that went down in this form, and where the pointer was last.
  int buttons_down_ = 0;
  HWND pointer_window_ = nullptr;
  LPARAM pointer_place_ = 0;
  // The window in which a press may yet become a click.
  HWND pressed_window_ = nullptr;
  // Where on the screen a button last went down.
  POINT pressed_place_{};
  // The face, label or picture that has the mouse while a button is held on it.
  HWND captured_ = nullptr;
  bool key_spent_ = false;
  bool turning_wheel_ = false;
};

}  // namespace tarvelo::win32
