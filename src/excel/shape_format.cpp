// How a shape looks: its line, fill and shadow.
#include "excel/shape_format.h"

namespace tarvelo::excel {

// Everything here works by member name on the wrapped Excel object, so a change reaches the
// drawing at once and no setting is stored on this side. Colours are reached in two steps: the
// line, fill or shadow hands out a ColorFormat, and that sets the colour.
void ColorFormat::SetRgb(int32_t color) const { Put("RGB", color); }
void ColorFormat::SetSchemeColor(int32_t index) const { Put("SchemeColor", index); }

void PaintFormat::SetVisible(bool visible) const { Put("Visible", visible); }
void PaintFormat::SetTransparency(float transparency) const { Put("Transparency", transparency); }
ColorFormat PaintFormat::ForeColor() const { return GetObjectAs<ColorFormat>("ForeColor"); }

void LineFormat::SetWeight(float points) const { Put("Weight", points); }
void LineFormat::SetDashStyle(int32_t style) const { Put("DashStyle", style); }
void LineFormat::SetStyle(int32_t style) const { Put("Style", style); }
ColorFormat LineFormat::BackColor() const { return GetObjectAs<ColorFormat>("BackColor"); }

// A default Arrowhead carries the style msoArrowheadNone, so passing one takes an existing head
// off the line's start.
void LineFormat::SetBeginArrowhead(const Arrowhead& head) const {
  Put("BeginArrowheadLength", head.length);
  Put("BeginArrowheadWidth", head.width);
  Put("BeginArrowheadStyle", head.style);
}

void LineFormat::SetEndArrowhead(const Arrowhead& head) const {
  Put("EndArrowheadLength", head.length);
  Put("EndArrowheadWidth", head.width);
  Put("EndArrowheadStyle", head.style);
}

void FillFormat::Solid() const { Call("Solid"); }

void ShadowFormat::SetType(int32_t type) const { Put("Type", type); }

}  // namespace tarvelo::excel
