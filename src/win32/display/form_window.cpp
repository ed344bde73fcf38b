// Makes a form's windows, shows and hides them, and keeps them in step with the form.
#include "win32/display/form_window.h"

#include <algorithm>

#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Change;
using forms::Kind;
using forms::Role;

constexpr UINT kOnlyReorder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
// Clear of the numbers that Windows gives a meaning, such as IDOK.
constexpr int kFirstControlId = 100;

WindowKind FrameOf(const forms::FormOptions& options) {
  constexpr DWORD kTitled = WS_CAPTION | WS_SYSMENU;
  switch (options.frame) {
    case forms::WindowFrame::kDialog:
      return {kFormClass, kTitled, WS_EX_DLGMODALFRAME};
    case forms::WindowFrame::kToolWindow:
      return {kFormClass, kTitled, WS_EX_TOOLWINDOW};
    case forms::WindowFrame::kBorderOnly:
      return {kFormClass, WS_BORDER, WS_EX_TOOLWINDOW};
    default:
      return {kFormClass, 0, WS_EX_TOOLWINDOW};
  }
}

HWND CreateFrame(const forms::Form& form, const Desktop& desktop) {
  const CommonControls::InUse in_use{desktop.controls};
  const WindowKind kind = FrameOf(form.Options());
  const DWORD quiet = form.Options().role == Role::kNotice ? WS_EX_NOACTIVATE : 0;
  const HWND window = CreateWindowExW(kind.extended_style | quiet, kind.class_name, L"",
                                      kind.style | WS_POPUP | WS_CLIPCHILDREN, 0, 0, 200, 200,
                                      nullptr, nullptr, OwnModule(), nullptr);
  if (window == nullptr) throw Error(kOutOfMemory);
  return window;
}

// Containers and pictures lie at the back, labels on them, and the controls that take input on top.
int LayerOf(const forms::Control* control) {
  if (Surface::IsPartOfBackdrop(control->GetKind())) return 0;
  return control->GetKind() == Kind::kLabel ? 1 : 2;
}

bool IsForm(HWND window) {
  return GetClassLongPtrW(window, GCLP_WNDPROC) ==
         reinterpret_cast<ULONG_PTR>(&FormWindow::Procedure);
}

void SetOwner(HWND window, HWND owner) {
  SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

}  // namespace

std::shared_ptr<FormWindow> FormWindow::Open(forms::Form& form, Desktop& desktop) {
  auto window = std::make_shared<FormWindow>(form, desktop);
  window->CreateControls();
  return window;
}

FormWindow::FormWindow(forms::Form& form, Desktop& desktop)
    : form_(form),
      display_(form.GetDisplay()),
      desktop_(desktop),
      window_(CreateFrame(form, desktop)),
      site_{Surface{form, window_}},
      tip_(desktop.controls) {}

FormWindow::~FormWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void FormWindow::CreateControls() {
  const CommonControls::InUse in_use{desktop_.controls};
  const FlagSet mirroring{site_.mirroring};
  Attach(window_, nullptr);
  PublishName(window_, form_.Name());
  if (!form_.Options().close_command) {
    DeleteMenu(GetSystemMenu(window_, FALSE), SC_CLOSE, MF_BYCOMMAND);
  }
  MirrorForm(Change::kLook);
  MirrorForm(Change::kPlace);

  std::vector<forms::Control*> controls = form_.Placed();
  std::ranges::stable_sort(controls, {}, LayerOf);
  std::ranges::reverse(controls);
  for (forms::Control* control : controls) {
    auto made = MakePeer(*control, site_);
    if (!made) continue;
    Peer& peer = *peers_.emplace_back(std::move(made));
    peer.Create(window_, kFirstControlId + static_cast<int>(peers_.size()));
    Attach(peer.Handle(), &peer);
    PublishName(peer.Handle(), control->Name());
    if (const HWND inner = peer.InnerWindow()) Attach(inner, &peer);
    peer.MirrorAll();
  }
  for (const forms::Control* control : form_.Controls()) {
    if (control->GetKind() == Kind::kTimer) Update(*control, Change::kValue);
  }
}

void FormWindow::Update(const forms::Widget& widget, Change change) {
  if (change == Change::kTip) return tip_.Remove();
  const Kind kind = widget.GetKind();
  if (kind == Kind::kTimer) return MirrorTimer(static_cast<const forms::Timer&>(widget));
  if (Surface::IsPartOfBackdrop(kind) && (kind != Kind::kForm || change == Change::kLook)) {
    site_.surface.InvalidateBackdrop();
  }

  if (kind == Kind::kForm) {
    MirrorForm(change);
  } else if (change == Change::kPlace && (kind == Kind::kFrame || kind == Kind::kTabs)) {
    for (const auto& peer : peers_) peer->Mirror(change);
  } else if (Peer* peer = FindPeer(widget)) {
    peer->Mirror(change);
  }
  if (change == Change::kPlace) KeepFocusInside();
}

void FormWindow::MirrorForm(Change change) {
  if (change == Change::kPlace) return MirrorFormPlace();
  ShowText(window_, form_.Caption());
  for (const auto& peer : peers_) peer->Mirror(Change::kLook);
}

void FormWindow::MirrorFormPlace() {
  const FlagSet mirroring{site_.mirroring};
  RECT outside{};
  GetWindowRect(window_, &outside);
  const RECT inside = ClientArea(window_);
  const RECT wanted = site_.surface.GetScale().Pixels(form_.Bounds());
  const Scale screen = Scale::OfScreen();
  SetWindowPos(window_, nullptr, screen.Pixels(form_.Left()), screen.Pixels(form_.Top()),
               WidthOf(outside) - WidthOf(inside) + WidthOf(wanted),
               HeightOf(outside) - HeightOf(inside) + HeightOf(wanted),
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (WidthOf(inside) != WidthOf(wanted) || HeightOf(inside) != HeightOf(wanted)) {
    site_.surface.InvalidateBackdrop();
  }
}

// A timer's number is its place among the form's controls, counted from 1.
void FormWindow::MirrorTimer(const forms::Timer& timer) {
  const auto& controls = form_.Controls();
  const UINT_PTR id = std::ranges::find(controls, &timer) - controls.begin() + 1;
  if (timer.IntervalMs() > 0) {
    SetTimer(window_, id, timer.IntervalMs(), nullptr);
  } else {
    KillTimer(window_, id);
  }
}

void FormWindow::Show() {
  const FlagSet rearranging{desktop_.rearranging};
  const bool activates = form_.TakesInput() && form_.Options().role != Role::kNotice;
  if (!IsWindowVisible(window_) || form_.IsModal()) {
    ChooseOwner();
    if (!form_.IsPositioned()) MoveToCenter();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateModalWindow();
  }
  if (activates) SetActiveWindow(window_);
  if (activates && form_.IsModal()) SetForegroundWindow(window_);
  KeepFocusInside();
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A topmost form has no owner, since Excel destroys a main window with each workbook it closes.
void FormWindow::ChooseOwner() {
  const bool is_dialog = form_.IsModal() || form_.Options().role == Role::kNotice;
  HWND owner = is_dialog                 ? desktop_.DialogOwner()
               : form_.Options().topmost ? nullptr
                                         : Desktop::HostWindow();
  if (owner == window_) owner = Desktop::HostWindow();
  SetOwner(window_, owner);
  const bool topmost = form_.Options().topmost || IsTopmost(owner);
  SetWindowPos(window_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kOnlyReorder);
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, kOnlyReorder);
}

void FormWindow::MoveToCenter() {
  MONITORINFO monitor{sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(GetWindow(window_, GW_OWNER), MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  RECT outside{};
  GetWindowRect(window_, &outside);
  const RECT& screen = monitor.rcWork;
  SetWindowPos(window_, nullptr, screen.left + (WidthOf(screen) - WidthOf(outside)) / 2,
               screen.top + std::max(0, (HeightOf(screen) - HeightOf(outside)) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Hide() {
  const FlagSet rearranging{desktop_.rearranging};
  tip_.Remove();
  buttons_down_ = 0;
  // The others are enabled first, or Windows would activate another program.
  UpdateModalWindow();
  if (window_ == nullptr) return;
  const HWND owner = GetWindow(window_, GW_OWNER);
  for (const HWND other : ThreadWindows()) {
    if (GetWindow(other, GW_OWNER) == window_ && IsForm(other)) SetOwner(other, owner);
  }
  if (GetActiveWindow() == window_ && IsWindowVisible(owner)) SetActiveWindow(owner);
  ShowWindow(window_, SW_HIDE);
  SetOwner(window_, nullptr);
  // The modal loop may be waiting inside GetMessage, if the handler ran for a sent message.
  PostMessageW(nullptr, WM_NULL, 0, 0);
}

void FormWindow::Close() noexcept {
  site_.closed = true;
  CarryOn([this] { Hide(); });
}

void FormWindow::UpdateModalWindow() {
  const forms::Form* modal = display_.ModalForm();
  desktop_.SetModalWindow(modal == nullptr ? nullptr
                                           : static_cast<FormWindow&>(*modal->GetWindow()).window_);
}

void FormWindow::RunModal(const bool& ended) {
  MSG message{};
  while (!ended && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
}

void FormWindow::Focus(const forms::Control& control) {
  const Peer* peer = FindPeer(control);
  if (peer == nullptr || GetActiveWindow() != window_) return;
  if (GetFocus() == peer->Handle() || IsChild(peer->Handle(), GetFocus())) return;
  const FlagSet mirroring{site_.mirroring};
  SetFocus(peer->Handle());
}

// Without a control that can have the focus, the form's own window takes the keys.
void FormWindow::KeepFocusInside() {
  if (GetActiveWindow() != window_) return;
  const HWND focus = GetFocus();
  if (IsChild(window_, focus) && IsWindowVisible(focus) && IsWindowEnabled(focus)) return;
  const forms::Control* control = form_.ActiveControl();
  if (control != nullptr && control->CanTakeFocus()) return Focus(*control);
  if (focus != window_) SetFocus(window_);
}

void FormWindow::DropDown(const forms::ComboBox& box) {
  // Posted, or a click on the arrow that has brought the focus would close the list again.
  if (const Peer* peer = FindPeer(box)) PostMessageW(peer->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
}

void FormWindow::Drag() {
  // The system's loop would wait for the release of a button that is not down.
  if (GetKeyState(VK_LBUTTON) >= 0) return;
  const POINT pointer = MessagePlace();
  ReleaseCapture();
  // The system's loop starts from here, so the window first catches up with the pointer.
  if (RECT outside{};
      (buttons_down_ & forms::kLeftButton) != 0 && GetWindowRect(window_, &outside)) {
    OffsetRect(&outside, pointer.x - pressed_place_.x, pointer.y - pressed_place_.y);
    SetWindowPos(window_, nullptr, outside.left, outside.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // It also takes the button's release.
  buttons_down_ &= ~forms::kLeftButton;
  Send(window_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pointer.x, pointer.y));
}

Peer* FormWindow::FindPeer(const forms::Widget& widget) const {
  for (const auto& peer : peers_) {
    if (&peer->GetControl() == &widget) return peer.get();
  }
  return nullptr;
}

Peer* FormWindow::FindPeer(HWND window) const {
  for (const auto& peer : peers_) {
    if (peer->Handle() == window || IsChild(peer->Handle(), window)) return peer.get();
  }
  return nullptr;
}

}  // namespace tarvelo::win32
