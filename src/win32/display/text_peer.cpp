// The peer of a text box.
#include "win32/display/peer.h"

#include <imm.h>

namespace tarvelo::win32 {
namespace {

using forms::Ime;

class TextPeer : public PeerOf<forms::TextBox> {
 public:
  using PeerOf::PeerOf;

 private:
  WindowKind Describe() const override {
    constexpr DWORD kAlignments[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
    const forms::TextBoxOptions& options = model_.Options();
    DWORD style = kAlignments[static_cast<int>(options.align)];
    style |= options.multi_line ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
    if (options.scroll_bar) style |= WS_VSCROLL;
    if (options.password) style |= ES_PASSWORD;
    return {WC_EDITW, style, WS_EX_CLIENTEDGE};
  }

  std::optional<int> UsualBackground() const override {
    return model_.IsUsable() ? COLOR_WINDOW : COLOR_BTNFACE;
  }

  void MirrorLook() override {
    const forms::TextBoxOptions& options = model_.Options();
    Send(window_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(2, 2));
    Send(window_, EM_SETREADONLY, options.locked);
    Send(window_, EM_SETLIMITTEXT, options.max_length);
    if (options.password) Send(window_, EM_SETPASSWORDCHAR, L'*');
    if (options.ime == Ime::kDisabled) ImmAssociateContext(window_, nullptr);
  }

  void MirrorValue() override {
    ShowText(window_, model_.Value());
    const forms::Selection wanted = model_.GetSelection();
    if (wanted == ShownSelection()) return;
    Send(window_, EM_SETSEL, wanted.start, wanted.start + wanted.length);
    Send(window_, EM_SCROLLCARET);
  }

  void OnCommand(UINT code) override {
    if (code == EN_CHANGE) Report();
  }

  // The control would only beep at these.
  std::optional<LRESULT> Intercept(const Message& message) override {
    const bool idle = message.wparam == VK_ESCAPE ||
                      (message.wparam == VK_RETURN && !model_.Options().multi_line);
    if (message.id == WM_CHAR && idle) return 0;
    return std::nullopt;
  }

  // No notification tells of a new selection.
  void Observe(const Message& message) override {
    switch (message.id) {
      case WM_SETFOCUS:
        return SwitchInputMethod();
      case WM_KEYDOWN:
      case WM_CHAR:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_CONTEXTMENU:
      case WM_IME_COMPOSITION:
      case WM_PASTE:
      case WM_SETTEXT:
      case EM_SETSEL:
      case EM_REPLACESEL:
        if (!site_.mirroring) Report();
        return;
      default:
        return;
    }
  }

  forms::Selection ShownSelection() const {
    DWORD start = 0;
    DWORD end = 0;
    Send(window_, EM_GETSEL, &start, &end);
    return {static_cast<int>(start), static_cast<int>(end - start)};
  }

  void Report() { forms::Input::Edit(model_, WindowText(window_), ShownSelection()); }

  void SwitchInputMethod() const {
    const Ime ime = model_.Options().ime;
    if (ime != Ime::kOn && ime != Ime::kOff) return;
    if (const HIMC context = ImmGetContext(window_)) {
      ImmSetOpenStatus(context, ime == Ime::kOn);
      ImmReleaseContext(window_, context);
    }
  }
};

}  // namespace

std::unique_ptr<Peer> MakeTextPeer(forms::TextBox& box, Site& site) {
  return std::make_unique<TextPeer>(box, site);
}

}  // namespace tarvelo::win32
