// Makes tooltip windows, plain or as balloons.
#include "win32/display/tip_window.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <utility>

#include "win32/display/gdi.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// A tip shows line breaks only if it has a greatest width.
constexpr int kMaxWidthPixels = 1000;

}  // namespace

void TipWindow::Follow(const Message& message, const forms::Tip& tip) {
  if (message.window != tool_ || tip != tip_) {
    Remove();
    tool_ = message.window;
    tip_ = tip;
    if (!tip.text.empty()) Create();
  }
  if (window_ == nullptr) return;
  MSG relayed{message.window, message.id, message.wparam, message.lparam};
  GetCursorPos(&relayed.pt);
  Send(window_, TTM_RELAYEVENT, 0, &relayed);
}

void TipWindow::Remove() {
  tool_ = nullptr;
  if (window_ != nullptr) DestroyWindow(std::exchange(window_, nullptr));
}

void TipWindow::Create() {
  const CommonControls::InUse in_use{controls_};
  const DWORD style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | (tip_.balloon ? TTS_BALLOON : 0);
  window_ =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, OwnModule(), nullptr);
  if (window_ == nullptr) return;
  // A themed tip ignores the colours that it is given.
  if (tip_.fore_color != forms::kNoColor || tip_.back_color != forms::kNoColor) {
    SetWindowTheme(window_, L"", L"");
  }

  const TTTOOLINFOW tool{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                         .uFlags = TTF_IDISHWND | (tip_.centered ? TTF_CENTERTIP : 0U),
                         .hwnd = tool_,
                         .uId = reinterpret_cast<UINT_PTR>(tool_),
                         .lpszText = WideBuffer(tip_.text)};
  Send(window_, TTM_ADDTOOLW, 0, &tool);
  Send(window_, TTM_SETMAXTIPWIDTH, 0, kMaxWidthPixels);
  // Even an empty title takes a band above the text.
  if (!tip_.title.empty()) {
    Send(window_, TTM_SETTITLEW, static_cast<int>(tip_.icon), Wide(tip_.title));
  }
  Send(window_, TTM_SETTIPTEXTCOLOR, ToColorRef(tip_.fore_color, COLOR_INFOTEXT));
  Send(window_, TTM_SETTIPBKCOLOR, ToColorRef(tip_.back_color, COLOR_INFOBK));
  // The control takes sixteen bits of a time.
  if (tip_.delay_ms != 0) Send(window_, TTM_SETDELAYTIME, TTDT_INITIAL, LOWORD(tip_.delay_ms));
  if (tip_.visible_ms != 0) Send(window_, TTM_SETDELAYTIME, TTDT_AUTOPOP, LOWORD(tip_.visible_ms));
}

}  // namespace tarvelo::win32
