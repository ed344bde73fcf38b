// Window texts, names and lists.
#include "win32/display/windowing.h"

#include "runtime/error.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

constexpr wchar_t kNameProperty[] = L"Tarvelo.Name";

BOOL CALLBACK Collect(HWND window, LPARAM list) {
  return !CarryOn([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
}

}  // namespace

HINSTANCE OwnModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      kNameProperty, &module);
  return module;
}

Text WindowText(HWND window) {
  Text text(GetWindowTextLengthW(window) + 1, u'\0');
  text.resize(GetWindowTextW(window, WideBuffer(text), static_cast<int>(text.size())));
  return text;
}

void ShowText(HWND window, const Text& text) {
  if (WindowText(window) != text) SetWindowTextW(window, Wide(text));
}

RECT ClientArea(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return area;
}

std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool IsTopmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void PublishName(HWND window, const Text& name) {
  if (name.empty()) return;
  SetPropW(window, kNameProperty, ULongToHandle(GlobalAddAtomW(Wide(name))));
}

void WithdrawName(HWND window) {
  if (HANDLE atom = RemovePropW(window, kNameProperty)) {
    GlobalDeleteAtom(static_cast<ATOM>(HandleToULong(atom)));
  }
}

OthersDisabled::OthersDisabled(HWND spared) : disabled_(ThreadWindows()) {
  std::erase_if(disabled_, [spared](HWND window) {
    return window == spared || !IsWindowVisible(window) || !IsWindowEnabled(window);
  });
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

OthersDisabled::~OthersDisabled() {
  for (HWND window : disabled_) EnableWindow(window, TRUE);
}

POINT MessagePlace() {
  const DWORD place = GetMessagePos();
  return {static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

}  // namespace tarvelo::win32
