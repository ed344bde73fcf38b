// What a form's controls are drawn on and with: its backdrop, fonts and pictures.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "forms/form.h"
#include "win32/display/gdi.h"
#include "win32/display/image.h"

namespace tarvelo::win32 {

// The backdrop is one bitmap of the form's colour, pages, pictures, lines and shapes. Controls that
// are see-through paint their piece of it.
class Surface {
 public:
  Surface(const forms::Form& form, HWND window);

  Scale GetScale() const { return scale_; }
  void Rescale();

  // These last as long as the surface.
  HFONT FontFor(const forms::Font& font);
  HBRUSH BrushFor(COLORREF color);
  const Image& ImageFor(const forms::PictureSource& source);

  static bool IsPartOfBackdrop(forms::Kind kind);
  void InvalidateBackdrop();
  // Paints an area of the form's own window or of a control's.
  void PaintBackdrop(HDC dc, HWND window, const RECT& area);
  // A brush of the backdrop, lined up for a control's window.
  HBRUSH BackdropBrush(HDC dc, HWND window);
  // The part of a tab control of this size that its pages fill.
  RECT PageArea(RECT tabs) const;

 private:
  struct KnownFont {
    forms::Font font;
    int dpi;
    Gdi<HFONT> handle;
  };

  struct KnownImage {
    forms::PictureSource source;
    int dpi;
    Image image;
  };

  void RenderBackdrop();
  void Draw(HDC dc, const forms::Control& control);
  POINT OriginOf(HWND window) const;

  const forms::Form& form_;
  HWND window_;
  Scale scale_;
  std::vector<KnownFont> fonts_;
  std::map<COLORREF, Gdi<HBRUSH>> brushes_;
  std::list<KnownImage> images_;
  Gdi<HBITMAP> backdrop_;
  Gdi<HBRUSH> backdrop_brush_;
};

}  // namespace tarvelo::win32
