// The dialog of Application.InputBox.
#include "window/input_box.h"

#include "user/windows.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

constexpr int32_t kCellsType = 8;

// In pixels.
constexpr int kMargin = 12;
// The prompt wraps at this width, and the field is as wide.
constexpr int kContentWidth = 360;
constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 84;

// A dialog without menu, class, caption or controls.
struct alignas(DWORD) BareTemplate {
  // The style has no WS_VISIBLE: the dialog stays hidden while WM_INITDIALOG fills and places it.
  // Without DS_SETFONT, no font data has to follow the template.
  DLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME};
  // The system reads menu, class and title right behind the header; a zero word for each means
  // none.
  WORD absent[3] = {};
};

// A stock object, so nobody has to delete it.
HFONT Font() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

int HeightOfPrompt(HWND dialog, const Text& prompt) {
  // DT_CALCRECT draws nothing; it keeps the width, wraps the words and moves the bottom down. As
  // the top is 0, the bottom is the height.
  RECT area{0, 0, kContentWidth, 0};
  HDC dc = GetDC(dialog);
  SelectObject(dc, Font());
  DrawTextW(dc, win32::Wide(prompt), -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  ReleaseDC(dialog, dc);
  return area.bottom;
}

// The sizes are those of the client area; the frame and caption are added before centring.
void CentreOnScreen(HWND dialog, int client_width, int client_height) {
  RECT frame{0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, GetWindowLongW(dialog, GWL_STYLE), FALSE,
                     GetWindowLongW(dialog, GWL_EXSTYLE));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
             (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, FALSE);
}

}  // namespace

// Blocks in the dialog's own message loop until Procedure ends it. A dialog that could not be
// created gives the same result as Cancel.
std::optional<Text> InputBox::Ask(HWND owner, const standin::InputRequest& request) {
  request_ = request;
  const BareTemplate bare;
  const INT_PTR button = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &bare.dialog, owner,
                                                 Procedure, reinterpret_cast<LPARAM>(this));
  // The edit control is gone with the dialog; clearing the handle also makes WantsCells false
  // again.
  field_ = nullptr;
  if (button != IDOK) return std::nullopt;
  return entry_;
}

bool InputBox::WantsCells() const { return field_ != nullptr && request_.type == kCellsType; }

void InputBox::SetEntry(const Text& text) const {
  SetWindowTextW(field_, win32::Wide(text));
  // Selects the whole text, so that the next typing replaces it.
  SendMessageW(field_, EM_SETSEL, 0, -1);
  SetFocus(field_);
}

void InputBox::AddControls(HWND dialog) {
  int top = kMargin;
  // `top` is captured by reference, so each control lands on the current row. The two buttons
  // share one because it does not move between them.
  const auto add = [&](const wchar_t* kind, const Text& text, DWORD style, int id, int left,
                       SIZE size) {
    HWND control = CreateWindowExW(
        0, kind, win32::Wide(text), WS_CHILD | WS_VISIBLE | style, left, top, size.cx, size.cy,
        dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    return control;
  };
  const int prompt_height = HeightOfPrompt(dialog, request_.prompt);
  add(L"Static", request_.prompt, SS_NOPREFIX, 0, kMargin, {kContentWidth, prompt_height});
  top += prompt_height + kMargin;
  field_ = add(L"Edit", u"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, kMargin,
               {kContentWidth, kRowHeight});
  top += kRowHeight + kMargin;
  // 12 + 360 - 84 puts Cancel at 288, and OK goes to 288 - 84 - 12 = 192.
  const int last = kMargin + kContentWidth - kButtonWidth;
  const SIZE button{kButtonWidth, kRowHeight};
  add(L"Button", u"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, last - kButtonWidth - kMargin, button);
  add(L"Button", u"キャンセル", WS_TABSTOP, IDCANCEL, last, button);

  CentreOnScreen(dialog, kContentWidth + 2 * kMargin, top + kRowHeight + kMargin);
  SetWindowTextW(dialog, request_.title.empty() ? L"入力" : win32::Wide(request_.title));
  SetEntry(request_.initial);
  // A modal dialog disables its owner. This must come after `field_` is set, or WantsCells would
  // say no.
  if (WantsCells()) EnableWindow(GetWindow(dialog, GW_OWNER), TRUE);
}

INT_PTR InputBox::Procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    // Later messages do not carry the object, so it is kept in the dialog itself.
    SetWindowLongPtrW(dialog, DWLP_USER, lparam);
    reinterpret_cast<InputBox*>(lparam)->AddControls(dialog);
  } else if (message == WM_COMMAND && (wparam == IDOK || wparam == IDCANCEL)) {
    auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Must be read while the field still exists. It is read for Cancel too, but Ask then ignores
    // it.
    box->entry_ = CaptionOf(box->field_);
    EndDialog(dialog, static_cast<INT_PTR>(wparam));
  }
  // After WM_INITDIALOG, FALSE keeps the focus that SetEntry has set.
  return FALSE;
}

}  // namespace tarvelo::workbench
