// A picture in memory. Wine's GDI+ does not smooth edges, so outlines are filled here.
#include "paint/canvas.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/error.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

// Each pixel row is sampled along eight lines, at the middle of each eighth of its height.
constexpr int kSamplesPerRow = 8;
constexpr int kTileSize = 8;
constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

void StartGdiPlus() {
  static ULONG_PTR token = 0;
  const Gdiplus::GdiplusStartupInput input;
  if (token == 0) Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

// Where an outline crosses a line of samples, and in which direction.
struct Crossing {
  int sample = 0;
  double x = 0;
  int direction = 0;

  // Compares the line of samples first and then x. The filling needs that order, so the fields
  // must keep theirs.
  auto operator<=>(const Crossing&) const = default;
};

// Adds one edge of an outline, turned so that it runs downwards. The range of lines includes its
// start but not its end, so a corner shared by two edges is not counted twice. A level edge covers
// no line, which also avoids a division by zero.
void AddCrossings(Spot from, Spot to, int height, std::vector<Crossing>& crossings) {
  const int direction = from.y < to.y ? 1 : -1;
  if (direction < 0) std::swap(from, to);
  const auto first_below = [height](double y) {
    return static_cast<int>(std::ceil(std::clamp<double>(y, 0, height) * kSamplesPerRow - 0.5));
  };
  for (int sample = first_below(from.y); sample < first_below(to.y); ++sample) {
    const double share = ((sample + 0.5) / kSamplesPerRow - from.y) / (to.y - from.y);
    crossings.push_back({sample, from.x + (to.x - from.x) * share, direction});
  }
}

std::vector<Crossing> CrossingsOf(const std::vector<Path>& outlines, int height) {
  std::vector<Crossing> crossings;
  for (const Path& outline : outlines) {
    for (size_t index = 0; index < outline.size(); ++index) {
      // The remainder joins the last point to the first, so each outline is closed. All outlines
      // share one list, so an inner one that runs the other way cuts a hole.
      AddCrossings(outline[index], outline[(index + 1) % outline.size()], height, crossings);
    }
  }
  std::sort(crossings.begin(), crossings.end());
  return crossings;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), dc_(CreateCompatibleDC(nullptr)) {
  // A negative height puts the top row first in memory, as the indexing by y * width_ + x expects.
  const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                           .biWidth = width_,
                           .biHeight = -height_,
                           .biPlanes = 1,
                           .biBitCount = 32}};
  bitmap_ = CreateDIBSection(dc_, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_),
                             nullptr, 0);
  if (bitmap_ == nullptr) {
    // The destructor does not run when a constructor throws, so the device context is freed here.
    DeleteDC(dc_);
    throw Error(kOutOfMemory);
  }
  SelectObject(dc_, bitmap_);
  SetBkMode(dc_, TRANSPARENT);
  Fill(Bounds(), kWhite);
}

Canvas::~Canvas() {
  // The context goes first, since a bitmap cannot be deleted while it is selected into one.
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void Canvas::Fill(const RECT& area, COLORREF color) { Stipple(area, ~uint64_t{0}, color); }

// The tile is eight rows of eight bits, with the top row in the highest byte and the left pixel in
// the highest bit. It repeats from the corner of the picture, not of the area, so neighbouring
// areas join without a seam. For y = 10 the row is 2 and the shift is 40.
void Canvas::Stipple(const RECT& area, uint64_t tile, COLORREF color) {
  // GDI may still hold back drawing, which must land before the pixels are written directly.
  GdiFlush();
  // A COLORREF has red in its lowest byte but the bitmap has blue there, so the two change places.
  const uint32_t pixel = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
  for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, height_); ++y) {
    const auto bits = static_cast<uint8_t>(tile >> (kTileSize - 1 - y % kTileSize) * kTileSize);
    for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, width_); ++x) {
      if ((bits & 0x80 >> x % kTileSize) != 0) pixels_[y * width_ + x] = pixel;
    }
  }
}

// Fills wherever the winding number is not zero. Each line of samples adds an eighth of the width
// it covers in a pixel: a span from 2.25 to 4 adds 0.75 / 8 to pixel 2 and 1 / 8 to pixel 3. Over
// eight such lines pixel 2 reaches 0.75.
void Canvas::Fill(const std::vector<Path>& outlines, COLORREF color, double opacity) {
  GdiFlush();
  const std::vector<Crossing> crossings = CrossingsOf(outlines, height_);
  std::vector<double> cover(width_);
  std::vector<int> touched;
  int winding = 0;
  for (size_t index = 0; index < crossings.size(); ++index) {
    const Crossing& crossing = crossings[index];
    winding += crossing.direction;
    // Closed outlines cross a line equally often in both directions, so the winding is back at
    // zero after its last crossing. A span therefore never runs on to another line, and index + 1
    // exists here.
    if (winding != 0) {
      const double left = std::clamp<double>(crossing.x, 0, width_);
      const double right = std::clamp<double>(crossings[index + 1].x, 0, width_);
      for (auto x = static_cast<int>(left); x < right; ++x) {
        if (cover[x] == 0) touched.push_back(x);
        cover[x] += (std::min<double>(right, x + 1) - std::max<double>(left, x)) / kSamplesPerRow;
      }
    }
    const int y = crossing.sample / kSamplesPerRow;
    if (index + 1 < crossings.size() && crossings[index + 1].sample / kSamplesPerRow == y) continue;
    // Taking the cover also resets it to zero for the next row.
    for (const int x : touched) Blend(x, y, color, std::exchange(cover[x], 0) * opacity);
    touched.clear();
  }
}

void Canvas::Blend(int x, int y, COLORREF color, double opacity) {
  auto& pixel = reinterpret_cast<RGBQUAD&>(pixels_[y * width_ + x]);
  const auto mix = [opacity](BYTE& below, BYTE above) {
    // The added shares may round to just over 1, and without the limit the byte could wrap. Black
    // over 255 at an opacity of 0.25 gives 191.
    below = static_cast<BYTE>(std::lround(below + (above - below) * std::min(opacity, 1.0)));
  };
  mix(pixel.rgbRed, GetRValue(color));
  mix(pixel.rgbGreen, GetGValue(color));
  mix(pixel.rgbBlue, GetBValue(color));
}

bool Canvas::DrawPicture(const Text& path, const RECT& area) {
  StartGdiPlus();
  Gdiplus::Bitmap picture(win32::Wide(path));
  if (picture.GetLastStatus() != Gdiplus::Ok) return false;
  Gdiplus::Graphics graphics(dc_);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
  graphics.DrawImage(
      &picture, Gdiplus::Rect(area.left, area.top, area.right - area.left, area.bottom - area.top));
  return true;
}

void Canvas::SavePng(const Text& path) const {
  StartGdiPlus();
  GdiFlush();
  // This bitmap uses the canvas's pixels in place, so pending GDI drawing has to be finished
  // first.
  Gdiplus::Bitmap picture(width_, height_, width_ * static_cast<int>(sizeof *pixels_),
                          PixelFormat32bppRGB, reinterpret_cast<BYTE*>(pixels_));
  if (picture.Save(win32::Wide(path), &kPngEncoder, nullptr) != Gdiplus::Ok) {
    throw Error(kFileAccessError, u"Cannot write " + path);
  }
}

std::optional<SIZE> PictureSize(const Text& path) {
  StartGdiPlus();
  Gdiplus::Bitmap picture(win32::Wide(path));
  if (picture.GetLastStatus() != Gdiplus::Ok) return std::nullopt;
  return SIZE{static_cast<LONG>(picture.GetWidth()), static_cast<LONG>(picture.GetHeight())};
}

void SaveScreenAsPng(const RECT& area, const Text& path) {
  const Canvas canvas(area.right - area.left, area.bottom - area.top);
  HDC screen = GetDC(nullptr);
  // Uses the canvas's bounds, which are at least one pixel each way even for an empty area.
  BitBlt(canvas.Dc(), 0, 0, canvas.Bounds().right, canvas.Bounds().bottom, screen, area.left,
         area.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  canvas.SavePng(path);
}

}  // namespace tarvelo::workbench
