// The system control that stands for one control of a form.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>

#include "forms/input.h"
#include "win32/display/surface.h"
#include "win32/display/windowing.h"

namespace tarvelo::win32 {

// What the peers of one form share.
struct Site {
  Surface surface;
  // Set while the windows are being changed to match the form, when what they report is no news.
  bool mirroring = false;
  // The form has been unloaded, and touching a control would load it again.
  bool closed = false;
};

struct WindowKind {
  const wchar_t* class_name;
  DWORD style = 0;
  DWORD extended_style = 0;
};

class Peer {
 public:
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  virtual ~Peer() = default;

  forms::Control& GetControl() const { return control_; }
  HWND Handle() const { return window_; }

  // Makes the window, behind those made before.
  void Create(HWND parent, int id);
  void Mirror(forms::Change change);
  void MirrorAll();

  // The window in which the user types, where that is not the control's own.
  virtual HWND InnerWindow() const { return nullptr; }
  // Whether it has no part of its own in a click, which then raises Click.
  virtual bool IsPassive() const { return false; }
  // Whether the key is the control's alone at the moment.
  virtual bool KeepsKey(int /*key*/) const { return false; }
  // The user has turned to another control, so an entry that is under way is complete.
  virtual void FinishEntry() {}

  // The control's own messages: in place of its usual handling, and after it.
  virtual std::optional<LRESULT> Intercept(const Message& /*message*/) { return std::nullopt; }
  virtual void Observe(const Message& /*message*/) {}

  // What the control sends to the form.
  virtual void OnCommand(UINT /*code*/) {}
  virtual LRESULT OnNotify(NMHDR& /*header*/) { return 0; }
  virtual LRESULT OnCustomDraw(const NMCUSTOMDRAW& /*draw*/) { return CDRF_DODEFAULT; }
  virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  HBRUSH OnColor(HDC dc);

 protected:
  Peer(forms::Control& control, Site& site) : site_(site), control_(control) {}

  virtual WindowKind Describe() const = 0;
  virtual void MirrorLook() { ShowText(window_, control_.Caption()); }
  virtual void MirrorItems() {}
  virtual void MirrorValue() {}
  // The system colour behind the text, or nothing where the backdrop shows through.
  virtual std::optional<int> UsualBackground() const { return std::nullopt; }
  virtual int WindowHeight(int wanted) const { return wanted; }
  // Where the window goes, given where the form has the control.
  virtual RECT WindowArea(RECT wanted) const { return wanted; }

  // Shows what the form has made of the user's input, if it is still there.
  void Settle();
  void MirrorPlace();

  Site& site_;
  HWND window_ = nullptr;

 private:
  void MirrorFont();

  forms::Control& control_;
  RECT place_{};
};

template <class T>
class PeerOf : public Peer {
 public:
  PeerOf(T& control, Site& site) : Peer(control, site), model_(control) {}

 protected:
  T& model_;
};

// Null for a control that has no window.
std::unique_ptr<Peer> MakePeer(forms::Control& control, Site& site);

std::unique_ptr<Peer> MakeButtonPeer(forms::ButtonBase& button, Site& site);
std::unique_ptr<Peer> MakeTextPeer(forms::TextBox& box, Site& site);
std::unique_ptr<Peer> MakeListPeer(forms::ListBox& list, Site& site);
std::unique_ptr<Peer> MakeComboPeer(forms::ComboBox& box, Site& site);
std::unique_ptr<Peer> MakeTreePeer(forms::Tree& tree, Site& site);

}  // namespace tarvelo::win32
