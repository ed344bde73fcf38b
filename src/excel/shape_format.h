// How a shape looks: its line, fill and shadow.
#pragma once

#include "excel/constants.h"
#include "excel/wrapper.h"

namespace tarvelo::excel {

class ColorFormat : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetRgb(int32_t color) const;
  void SetSchemeColor(int32_t index) const;
};

struct Arrowhead {
  int32_t length = msoArrowheadLengthMedium;
  int32_t width = msoArrowheadWidthMedium;
  int32_t style = msoArrowheadNone;
};

// What lines, fills and shadows have in common.
class PaintFormat : public Wrapper {
 public:
  using Wrapper::Wrapper;

  void SetVisible(bool visible) const;
  // From 0, opaque, to 1.
  void SetTransparency(float transparency) const;
  ColorFormat ForeColor() const;
};

class LineFormat : public PaintFormat {
 public:
  using PaintFormat::PaintFormat;

  void SetWeight(float points) const;
  void SetDashStyle(int32_t style) const;
  void SetStyle(int32_t style) const;
  ColorFormat BackColor() const;
  void SetBeginArrowhead(const Arrowhead& head) const;
  void SetEndArrowhead(const Arrowhead& head) const;
};

class FillFormat : public PaintFormat {
 public:
  using PaintFormat::PaintFormat;

  void Solid() const;
};

class ShadowFormat : public PaintFormat {
 public:
  using PaintFormat::PaintFormat;

  // One of the twenty preset shadows; it also shows the shadow.
  void SetType(int32_t type) const;
};

}  // namespace tarvelo::excel
