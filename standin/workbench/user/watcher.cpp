// Deals with the windows that hold a script up.
#include "user/watcher.h"

#include <algorithm>

#include "user/windows.h"

namespace tarvelo::workbench {
namespace {

constexpr UINT kLookEveryMs = 20;
// Some windows close by themselves, the slowest after six seconds.
constexpr ULONGLONG kPatienceMs = 8000;
// A form whose handler is running is more likely at work than waiting.
constexpr ULONGLONG kPatienceAtWorkMs = 60000;

// The button of a dialog that offers no choice, or null.
HWND OnlyButton(HWND dialog) {
  std::vector<HWND> controls = ControlsOf(dialog);
  std::erase_if(controls, [](HWND control) { return HasClass(control, u"Static"); });
  return controls.size() == 1 ? controls.front() : nullptr;
}

Text LeftWaiting(HWND window) {
  const Text called = CaptionOf(window).empty() ? NameOf(window) : CaptionOf(window);
  return u"The window \"" + called + u"\" was left waiting";
}

}  // namespace

Watcher::Watcher(HWND main_window, Reports reports)
    : main_window_(main_window), reports_(std::move(reports)) {
  Create({.parent = HWND_MESSAGE});
  SetTimer(Hwnd(), 1, kLookEveryMs, nullptr);
}

void Watcher::Claim(Text window, Handler handler) {
  claims_.push_back({std::move(window), std::move(handler)});
}

std::vector<Text> Watcher::OpenClaims() const {
  std::vector<Text> windows;
  for (const Claimed& claim : claims_) windows.push_back(claim.window);
  return windows;
}

LRESULT Watcher::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) Look();
  return Window::Handle(message, wparam, lparam);
}

void Watcher::Look() {
  // A form that hides and shows itself again, under its own handler, is a new arrival.
  std::erase_if(in_hand_, [](HWND window) { return !IsWindowVisible(window); });

  std::vector<HWND> windows = OpenWindows();
  const bool modal = !std::all_of(windows.begin(), windows.end(), IsWindowEnabled);
  std::erase_if(windows, [&](HWND each) { return each == main_window_ || !IsWindowEnabled(each); });
  // The active window is the likeliest to be the one that waits.
  std::stable_partition(windows.begin(), windows.end(),
                        [](HWND window) { return window == GetActiveWindow(); });

  for (HWND window : windows) {
    if (std::count(in_hand_.begin(), in_hand_.end(), window) != 0) continue;
    if (RunHandler(window)) return;
    if (IsSystemDialog(window)) return AnswerDialog(window);
  }
  KeepWaiting(modal && !windows.empty() ? windows.front() : nullptr);
}

bool Watcher::RunHandler(HWND window) {
  const auto claim = std::find_if(claims_.begin(), claims_.end(), [&](const Claimed& each) {
    return IsCalled(window, each.window);
  });
  if (claim == claims_.end()) return false;
  const Handler handler = std::move(claim->handler);
  claims_.erase(claim);
  in_hand_.push_back(window);
  handler(window);
  std::erase(in_hand_, window);
  ScriptIsRunning();
  return true;
}

void Watcher::AnswerDialog(HWND dialog) {
  HWND button = OnlyButton(dialog);
  if (button == nullptr) return reports_.stuck(LeftWaiting(dialog) + u": " + MessageOf(dialog));
  reports_.dismissed(CaptionOf(dialog), MessageOf(dialog));
  SendMessageW(dialog, WM_COMMAND, GetDlgCtrlID(button), reinterpret_cast<LPARAM>(button));
}

void Watcher::KeepWaiting(HWND window) {
  if (window != waiting_) waiting_since_ = GetTickCount64();
  waiting_ = window;
  const bool at_work = std::any_of(in_hand_.begin(), in_hand_.end(), IsWindowEnabled);
  if (window != nullptr &&
      GetTickCount64() - waiting_since_ > (at_work ? kPatienceAtWorkMs : kPatienceMs)) {
    reports_.stuck(LeftWaiting(window));
  }
}

}  // namespace tarvelo::workbench
