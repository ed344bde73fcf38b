// A picture in memory, with the few ways of marking it that the painter needs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/text.h"

namespace tarvelo::workbench {

// A place on a canvas, in pixels.
struct Spot {
  double x = 0;
  double y = 0;

  Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
  Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
  Spot operator*(double factor) const { return {x * factor, y * factor}; }
};

using Path = std::vector<Spot>;

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

class Canvas {
 public:
  // Begins white.
  Canvas(int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  HDC Dc() const { return dc_; }
  RECT Bounds() const { return {0, 0, width_, height_}; }

  void Fill(const RECT& area, COLORREF color);
  // Colours the pixels whose bit is set in a tile of 8 by 8, one byte a row, top row highest.
  void Stipple(const RECT& area, uint64_t tile, COLORREF color);
  // Fills, with smooth edges, whatever the outlines wind around.
  void Fill(const std::vector<Path>& outlines, COLORREF color, double opacity = 1);
  // Says whether the file could be read.
  bool DrawPicture(const Text& path, const RECT& area);
  void SavePng(const Text& path) const;

 private:
  void Blend(int x, int y, COLORREF color, double opacity);

  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  uint32_t* pixels_ = nullptr;
};

// Nothing if the file is not a picture.
std::optional<SIZE> PictureSize(const Text& path);
// Saves what the screen shows in an area.
void SaveScreenAsPng(const RECT& area, const Text& path);

}  // namespace tarvelo::workbench
