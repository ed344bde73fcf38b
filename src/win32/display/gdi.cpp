// Converts twips, colours and fonts for GDI.
#include "win32/display/gdi.h"

#include <cmath>

#include "win32/wide.h"

namespace tarvelo::win32 {

Scale Scale::OfScreen() { return {GetDeviceCaps(WindowDc{nullptr}.Get(), LOGPIXELSY)}; }

Scale Scale::OfWindow(HWND window) {
  // Before Windows 10 the function is missing, and every window has the screen's resolution.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  const auto dpi_for = reinterpret_cast<UINT(WINAPI*)(HWND)>(reinterpret_cast<void (*)()>(found));
  const UINT dpi = dpi_for != nullptr ? dpi_for(window) : 0;
  return dpi != 0 ? Scale{static_cast<int>(dpi)} : OfScreen();
}

RECT Scale::Pixels(const forms::Rect& bounds) const {
  const int left = Pixels(bounds.left);
  const int top = Pixels(bounds.top);
  return {left, top, left + Pixels(bounds.width), top + Pixels(bounds.height)};
}

RECT Shrunk(RECT area, int by) {
  InflateRect(&area, -by, -by);
  return area;
}

COLORREF ToColorRef(forms::Color color, int usual) {
  if (color >= 0) return static_cast<COLORREF>(color) & RGB(255, 255, 255);
  return GetSysColor(color == forms::kNoColor ? usual : LOBYTE(color));
}

HBRUSH SolidBrush(HDC dc, COLORREF color) {
  SetDCBrushColor(dc, color);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

Gdi<HFONT> MakeFont(const forms::Font& font, Scale scale) {
  constexpr double kPointsPerInch = 72;
  LOGFONTW description{
      .lfHeight = -std::lround(font.points * scale.dpi / kPointsPerInch),
      .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
      .lfItalic = font.italic,
      .lfUnderline = font.underline,
      .lfCharSet = DEFAULT_CHARSET,
  };
  lstrcpynW(description.lfFaceName, Wide(font.name), LF_FACESIZE);
  return Gdi<HFONT>{CreateFontIndirectW(&description)};
}

}  // namespace tarvelo::win32
