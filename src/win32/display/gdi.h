// Owners of drawing objects, and the forms' lengths, colours and fonts as Windows takes them.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "forms/look.h"

namespace tarvelo::win32 {

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <class Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;

// Selects an object into a device context for a scope.
class [[nodiscard]] Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), before_(SelectObject(dc, object)) {}
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  ~Selected() { SelectObject(dc_, before_); }

 private:
  HDC dc_;
  HGDIOBJ before_;
};

// The device context of a window's inside, or of the screen for null.
class [[nodiscard]] WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() { ReleaseDC(window_, dc_); }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A device context that draws on a bitmap.
class [[nodiscard]] BitmapDc {
 public:
  explicit BitmapDc(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)) {
    SelectObject(dc_, bitmap);
  }
  BitmapDc(const BitmapDc&) = delete;
  BitmapDc& operator=(const BitmapDc&) = delete;
  ~BitmapDc() { DeleteDC(dc_); }

  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

struct Scale {
  static Scale OfScreen();
  static Scale OfWindow(HWND window);

  int Pixels(int twips) const { return MulDiv(twips, dpi, forms::kTwipsPerInch); }
  RECT Pixels(const forms::Rect& bounds) const;
  int Twips(int pixels) const { return MulDiv(pixels, forms::kTwipsPerInch, dpi); }
  // A length given in the pixels of a plain screen.
  int Enlarged(int pixels) const { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); }

  int dpi = USER_DEFAULT_SCREEN_DPI;
};

inline int WidthOf(const RECT& area) { return area.right - area.left; }
inline int HeightOf(const RECT& area) { return area.bottom - area.top; }
RECT Shrunk(RECT area, int by);

// `usual` is the index of the system colour that stands in for kNoColor.
COLORREF ToColorRef(forms::Color color, int usual);
// A brush that needs no deleting, and keeps the colour until the next call for the same context.
HBRUSH SolidBrush(HDC dc, COLORREF color);
Gdi<HFONT> MakeFont(const forms::Font& font, Scale scale);

}  // namespace tarvelo::win32
