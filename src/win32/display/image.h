// A built-in picture or picture file, decoded and ready to be drawn with its transparency.
#pragma once

#include <optional>

#include "win32/display/gdi.h"

namespace tarvelo::win32 {

class Image {
 public:
  // At its own size, enlarged for the screen, unless a size is given. A picture that is missing or
  // cannot be decoded gives an empty image.
  Image(const forms::PictureSource& source, Scale scale, std::optional<SIZE> size = std::nullopt);

  SIZE Size() const { return size_; }
  // A faint image is for a disabled control.
  void DrawCentered(HDC dc, const RECT& area, bool faint = false) const;

 private:
  Gdi<HBITMAP> bitmap_;
  SIZE size_{};
};

}  // namespace tarvelo::win32
