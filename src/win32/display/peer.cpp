// What all peers do alike: their window's making, place, font and colours.
#include "win32/display/peer.h"

#include "runtime/error.h"

namespace tarvelo::win32 {

using forms::Change;

void Peer::Create(HWND parent, int id) {
  const WindowKind kind = Describe();
  const RECT area = site_.surface.GetScale().Pixels(control_.BoundsInForm());
  window_ = CreateWindowExW(kind.extended_style, kind.class_name, L"",
                            kind.style | WS_CHILD | WS_CLIPSIBLINGS, area.left, area.top,
                            WidthOf(area), WindowHeight(HeightOf(area)), parent,
                            static_cast<HMENU>(LongToHandle(id)), OwnModule(), nullptr);
  if (window_ == nullptr) throw Error(kOutOfMemory);
  // Some controls choose a size of their own, which mirroring then corrects.
  GetWindowRect(window_, &place_);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place_), 2);
}

void Peer::Mirror(Change change) {
  const FlagSet mirroring{site_.mirroring};
  switch (change) {
    case Change::kLook:
      MirrorFont();
      MirrorLook();
      InvalidateRect(window_, nullptr, TRUE);
      return;
    case Change::kPlace:
      return MirrorPlace();
    case Change::kItems:
      return MirrorItems();
    case Change::kValue:
      return MirrorValue();
    case Change::kTip:
      return;
  }
}

void Peer::MirrorAll() {
  for (const Change change : {Change::kLook, Change::kPlace, Change::kItems, Change::kValue}) {
    Mirror(change);
  }
}

HBRUSH Peer::OnColor(HDC dc) {
  const std::optional<int> usual = UsualBackground();
  SetTextColor(dc, control_.IsUsable() ? ToColorRef(control_.ForeColor(), COLOR_WINDOWTEXT)
                                       : GetSysColor(COLOR_GRAYTEXT));
  // A picture's or frame's own colour is part of the backdrop.
  if (!usual &&
      (control_.BackColor() == forms::kNoColor || Surface::IsPartOfBackdrop(control_.GetKind()))) {
    SetBkMode(dc, TRANSPARENT);
    return site_.surface.BackdropBrush(dc, window_);
  }
  const COLORREF color = ToColorRef(control_.BackColor(), usual.value_or(COLOR_BTNFACE));
  SetBkColor(dc, color);
  return site_.surface.BrushFor(color);
}

void Peer::Settle() {
  if (!site_.closed) Mirror(Change::kValue);
}

void Peer::MirrorFont() {
  const HFONT font = site_.surface.FontFor(control_.GetFont());
  if (reinterpret_cast<HFONT>(Send(window_, WM_GETFONT)) != font) Send(window_, WM_SETFONT, font);
}

void Peer::MirrorPlace() {
  const RECT area = WindowArea(site_.surface.GetScale().Pixels(control_.BoundsInForm()));
  if (!EqualRect(&place_, &area)) {
    place_ = area;
    SetWindowPos(window_, nullptr, area.left, area.top, WidthOf(area), WindowHeight(HeightOf(area)),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  const bool usable = control_.IsUsable();
  const bool showing = control_.IsShowing();
  if (usable != ((style & WS_DISABLED) == 0)) EnableWindow(window_, usable);
  if (showing != ((style & WS_VISIBLE) != 0)) ShowWindow(window_, showing ? SW_SHOWNA : SW_HIDE);
}

}  // namespace tarvelo::win32
