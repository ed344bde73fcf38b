// A whole sheet as a picture.
#pragma once

#include <optional>

#include "paint/viewport.h"

namespace tarvelo::workbench {

inline constexpr COLORREF kAccentColor = RGB(33, 115, 70);
inline constexpr COLORREF kHeaderColor = RGB(240, 240, 240);
inline constexpr COLORREF kHeaderLineColor = RGB(190, 190, 190);

// Cells, shapes and headers, and the selection if one is given.
void PaintSheet(Canvas& canvas, const Viewport& view,
                const standin::Selection* selection = nullptr);
// A short text in the middle of a header or a tab.
void PaintLabel(Canvas& canvas, TextView text, const RECT& place, double size, COLORREF color);

// The colour that the sheet shows just right of and below a point.
COLORREF ColorAt(const standin::Sheet& sheet, standin::Point point);
// Without an area, everything that the sheet holds, up to a few thousand pixels each way.
void SaveSheetAsPng(const standin::Sheet& sheet, const Text& path,
                    std::optional<standin::Area> area = std::nullopt, double zoom = 1);

}  // namespace tarvelo::workbench
