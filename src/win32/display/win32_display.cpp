// The system's boxes and measurements.
#include "win32/display/win32_display.h"

#include <commdlg.h>

#include <algorithm>
#include <utility>

#include "win32/display/form_window.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

int CALLBACK CollectFont(const LOGFONTW* font, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                         LPARAM list) {
  return !CarryOn([&] {
    auto& names = *reinterpret_cast<std::vector<Text>*>(list);
    const Text name = FromWide(font->lfFaceName);
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  });
}

}  // namespace

Win32Display::Win32Display() : desktop_(&FormWindow::Procedure) {
  custom_colors_.fill(RGB(255, 255, 255));
}

std::optional<forms::Color> Win32Display::PickColor(forms::Color start) {
  CHOOSECOLORW request{.lStructSize = sizeof request,
                       .hwndOwner = desktop_.DialogOwner(),
                       .rgbResult = start >= 0 ? ToColorRef(start, 0) : 0,
                       .lpCustColors = custom_colors_.data(),
                       .Flags = CC_RGBINIT};
  const CommonControls::InUse in_use{desktop_.controls};
  const OthersDisabled others{request.hwndOwner};
  if (!ChooseColorW(&request)) return std::nullopt;
  return static_cast<forms::Color>(request.rgbResult);
}

bool Win32Display::ShowMessage(const forms::MessageRequest& request) {
  constexpr UINT kButtons[] = {MB_OK, MB_OKCANCEL, MB_YESNO};
  constexpr UINT kIcons[] = {0, MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR};
  const HWND owner = desktop_.DialogOwner();
  const CommonControls::InUse in_use{desktop_.controls};
  const OthersDisabled others{owner};
  const int answer = MessageBoxW(
      owner, Wide(request.text), Wide(request.title),
      kButtons[static_cast<int>(request.buttons)] | kIcons[static_cast<int>(request.icon)]);
  return answer == IDOK || answer == IDYES;
}

void Win32Display::DoEvents() {
  // A window that never stops asking to be painted must not keep the caller waiting for ever.
  constexpr int kMostMessages = 1000;
  // Work is under way, and what the user does meanwhile would start more of it in the middle.
  constexpr std::pair<UINT, UINT> kInput[] = {{WM_KEYFIRST, WM_KEYLAST},
                                              {WM_MOUSEFIRST, WM_MOUSELAST},
                                              {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
  MSG message{};
  for (const auto& [first, last] : kInput) {
    for (int count = 0;
         count < kMostMessages && PeekMessageW(&message, nullptr, first, last, PM_REMOVE);
         ++count) {
    }
  }
  // Painting and timers only: anything else waits for the message loop.
  for (int count = 0;
       count < kMostMessages && (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE) ||
                                 PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
       ++count) {
    DispatchMessageW(&message);
  }
}

forms::Size Win32Display::ScreenSize() {
  const Scale scale = Scale::OfScreen();
  return {scale.Twips(GetSystemMetrics(SM_CXSCREEN)), scale.Twips(GetSystemMetrics(SM_CYSCREEN))};
}

double Win32Display::TwipsPerPixel() {
  return static_cast<double>(forms::kTwipsPerInch) / Scale::OfScreen().dpi;
}

int Win32Display::TextWidthPixels(TextView text, const forms::Font& font) {
  const Gdi<HFONT> handle = MakeFont(font, Scale::OfScreen());
  const WindowDc dc{nullptr};
  const Selected selected{dc.Get(), handle.get()};
  SIZE size{};
  GetTextExtentPoint32W(dc.Get(), Wide(Text{text}), static_cast<int>(text.size()), &size);
  return size.cx;
}

int Win32Display::ScrollBarWidthPixels() { return GetSystemMetrics(SM_CXVSCROLL); }
int Win32Display::DialogBaseUnitPixels() { return LOWORD(GetDialogBaseUnits()); }

forms::Color Win32Display::ResolveColor(forms::Color color) {
  return static_cast<forms::Color>(ToColorRef(color, COLOR_BTNFACE));
}

std::vector<Text> Win32Display::FontNames() {
  std::vector<Text> names;
  LOGFONTW any{.lfCharSet = DEFAULT_CHARSET};
  EnumFontFamiliesExW(WindowDc{nullptr}.Get(), &any, CollectFont, reinterpret_cast<LPARAM>(&names),
                      0);
  return names;
}

Text Win32Display::ForegroundTitle() { return WindowText(GetForegroundWindow()); }

std::shared_ptr<forms::Window> Win32Display::OpenWindow(forms::Form& form) {
  return FormWindow::Open(form, desktop_);
}

}  // namespace tarvelo::win32
