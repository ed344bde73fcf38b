// Renders a form's backdrop, and keeps its fonts and pictures.
#include "win32/display/surface.h"

#include <uxtheme.h>

#include <algorithm>

#include "win32/display/windowing.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using forms::Kind;

void Fill(HDC dc, const RECT& area, forms::Color color) {
  if (color != forms::kNoColor) FillRect(dc, &area, SolidBrush(dc, ToColorRef(color, 0)));
}

void DrawLine(HDC dc, const forms::Rect& bounds, Scale scale, COLORREF color) {
  const Selected pen{dc, GetStockObject(DC_PEN)};
  SetDCPenColor(dc, color);
  MoveToEx(dc, scale.Pixels(bounds.left), scale.Pixels(bounds.top), nullptr);
  LineTo(dc, scale.Pixels(bounds.left + bounds.width), scale.Pixels(bounds.top + bounds.height));
}

void DrawCaption(HDC dc, const forms::Label& label, RECT area, HFONT font, COLORREF color) {
  constexpr UINT kAlignments[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
  const Selected selected{dc, font};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  DrawTextW(dc, Wide(label.Caption()), -1, &area,
            kAlignments[static_cast<int>(label.Options().align)]);
}

// A line that is meant to run along the right or bottom edge can round to just outside it.
forms::Rect KeptInside(forms::Rect line, const forms::Form& form, Scale scale) {
  const int pixel = scale.Twips(1);
  if (line.left <= form.Width()) line.left = std::min(line.left, form.Width() - pixel);
  if (line.top <= form.Height()) line.top = std::min(line.top, form.Height() - pixel);
  return line;
}

}  // namespace

Surface::Surface(const forms::Form& form, HWND window)
    : form_(form), window_(window), scale_(Scale::OfWindow(window)) {}

void Surface::Rescale() { scale_ = Scale::OfWindow(window_); }

HFONT Surface::FontFor(const forms::Font& font) {
  for (const KnownFont& known : fonts_) {
    if (known.font == font && known.dpi == scale_.dpi) return known.handle.get();
  }
  fonts_.push_back({font, scale_.dpi, MakeFont(font, scale_)});
  return fonts_.back().handle.get();
}

HBRUSH Surface::BrushFor(COLORREF color) {
  Gdi<HBRUSH>& brush = brushes_[color];
  if (!brush) brush.reset(CreateSolidBrush(color));
  return brush.get();
}

const Image& Surface::ImageFor(const forms::PictureSource& source) {
  for (const KnownImage& known : images_) {
    if (known.source == source && known.dpi == scale_.dpi) return known.image;
  }
  images_.push_back({source, scale_.dpi, Image{source, scale_}});
  return images_.back().image;
}

bool Surface::IsPartOfBackdrop(Kind kind) {
  return kind == Kind::kForm || kind == Kind::kFrame || kind == Kind::kTabs ||
         kind == Kind::kPicture || kind == Kind::kLine || kind == Kind::kShape;
}

void Surface::InvalidateBackdrop() {
  backdrop_.reset();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Surface::PaintBackdrop(HDC dc, HWND window, const RECT& area) {
  if (!backdrop_) RenderBackdrop();
  const POINT origin = OriginOf(window);
  BitBlt(dc, area.left, area.top, WidthOf(area), HeightOf(area), BitmapDc{backdrop_.get()}.Get(),
         origin.x + area.left, origin.y + area.top, SRCCOPY);
}

HBRUSH Surface::BackdropBrush(HDC dc, HWND window) {
  if (!backdrop_) RenderBackdrop();
  const POINT origin = OriginOf(window);
  SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  return backdrop_brush_.get();
}

RECT Surface::PageArea(RECT tabs) const {
  constexpr int kEdge = 2;
  tabs.top += scale_.Pixels(forms::Tabs::kRowHeight);
  return Shrunk(tabs, kEdge);
}

void Surface::RenderBackdrop() {
  const RECT inside = ClientArea(window_);
  backdrop_.reset(CreateCompatibleBitmap(WindowDc{nullptr}.Get(), inside.right, inside.bottom));
  {
    const BitmapDc dc{backdrop_.get()};
    FillRect(dc.Get(), &inside, SolidBrush(dc.Get(), ToColorRef(form_.BackColor(), COLOR_BTNFACE)));
    for (const forms::Control* control : form_.Placed()) {
      if (control->IsShowing()) Draw(dc.Get(), *control);
    }
  }
  backdrop_brush_.reset(CreatePatternBrush(backdrop_.get()));
}

void Surface::Draw(HDC dc, const forms::Control& control) {
  const RECT area = scale_.Pixels(control.BoundsInForm());
  const COLORREF ink = ToColorRef(control.ForeColor(), COLOR_WINDOWTEXT);
  switch (control.GetKind()) {
    case Kind::kFrame:
      return Fill(dc, area, control.BackColor());
    case Kind::kTabs: {
      const int usual = IsAppThemed() ? COLOR_WINDOW : COLOR_BTNFACE;
      const RECT page = PageArea(area);
      FillRect(dc, &page, SolidBrush(dc, ToColorRef(control.BackColor(), usual)));
      return;
    }
    case Kind::kPicture: {
      const auto& picture = static_cast<const forms::Picture&>(control);
      Fill(dc, area, picture.BackColor());
      if (!picture.Options().stretch) return ImageFor(picture.GetPicture()).DrawCentered(dc, area);
      const SIZE size{WidthOf(area), HeightOf(area)};
      return Image{picture.GetPicture(), scale_, size}.DrawCentered(dc, area);
    }
    case Kind::kLabel: {
      const auto& label = static_cast<const forms::Label&>(control);
      if (label.Options().shows_through)
        DrawCaption(dc, label, area, FontFor(label.GetFont()), ink);
      return;
    }
    case Kind::kLine:
      return DrawLine(dc, KeptInside(control.BoundsInForm(), form_, scale_), scale_, ink);
    case Kind::kShape:
      Fill(dc, area, control.BackColor());
      FrameRect(dc, &area, SolidBrush(dc, ink));
      return;
    default:
      return;
  }
}

POINT Surface::OriginOf(HWND window) const {
  POINT origin{};
  MapWindowPoints(window, window_, &origin, 1);
  return origin;
}

}  // namespace tarvelo::win32
