// Excel's numbers, under the names that its object model gives them.
#pragma once

#include <cstdint>

#include "runtime/text.h"

namespace tarvelo::excel {

inline constexpr int32_t xlAutomatic = -4105;
inline constexpr int32_t xlNone = -4142;

// Colours have red in the low byte.
inline constexpr int32_t rgbBlack = 0x000000;
inline constexpr int32_t rgbWhite = 0xFFFFFF;

// Alignment and text orientation.
inline constexpr int32_t xlGeneral = 1;
inline constexpr int32_t xlBottom = -4107;
inline constexpr int32_t xlCenter = -4108;
inline constexpr int32_t xlDistributed = -4117;
inline constexpr int32_t xlLeft = -4131;
inline constexpr int32_t xlRight = -4152;
inline constexpr int32_t xlTop = -4160;
inline constexpr int32_t xlHorizontal = -4128;
inline constexpr int32_t xlVertical = -4166;

// Directions.
inline constexpr int32_t xlDown = -4121;
inline constexpr int32_t xlToLeft = -4159;
inline constexpr int32_t xlToRight = -4161;
inline constexpr int32_t xlUp = -4162;

// Border positions.
inline constexpr int32_t xlDiagonalDown = 5;
inline constexpr int32_t xlEdgeLeft = 7;
inline constexpr int32_t xlEdgeTop = 8;
inline constexpr int32_t xlEdgeBottom = 9;
inline constexpr int32_t xlEdgeRight = 10;
inline constexpr int32_t xlInsideVertical = 11;
inline constexpr int32_t xlInsideHorizontal = 12;

// Border line styles; xlNone removes the line.
inline constexpr int32_t xlContinuous = 1;
inline constexpr int32_t xlDash = -4115;
inline constexpr int32_t xlDashDot = 4;
inline constexpr int32_t xlDashDotDot = 5;
inline constexpr int32_t xlDot = -4118;
inline constexpr int32_t xlDouble = -4119;
inline constexpr int32_t xlSlantDashDot = 13;

// Border weights.
inline constexpr int32_t xlHairline = 1;
inline constexpr int32_t xlThin = 2;
inline constexpr int32_t xlMedium = -4138;
inline constexpr int32_t xlThick = 4;

// Cell patterns; xlNone removes the fill.
inline constexpr int32_t xlPatternSolid = 1;
inline constexpr int32_t xlPatternGray75 = -4126;
inline constexpr int32_t xlPatternGray50 = -4125;
inline constexpr int32_t xlPatternGray25 = -4124;
inline constexpr int32_t xlPatternGray16 = 17;
inline constexpr int32_t xlPatternGray8 = 18;
inline constexpr int32_t xlPatternHorizontal = -4128;
inline constexpr int32_t xlPatternVertical = -4166;
inline constexpr int32_t xlPatternDown = -4121;
inline constexpr int32_t xlPatternUp = -4162;
inline constexpr int32_t xlPatternChecker = 9;
inline constexpr int32_t xlPatternSemiGray75 = 10;
inline constexpr int32_t xlPatternLightHorizontal = 11;
inline constexpr int32_t xlPatternLightVertical = 12;
inline constexpr int32_t xlPatternLightDown = 13;
inline constexpr int32_t xlPatternLightUp = 14;
inline constexpr int32_t xlPatternGrid = 15;
inline constexpr int32_t xlPatternCrissCross = 16;

// The application, its sheets and their pages.
inline constexpr int32_t xlCalculationAutomatic = -4105;
inline constexpr int32_t xlCalculationManual = -4135;
inline constexpr int32_t xlMaximized = -4137;
inline constexpr int32_t xlWorksheet = -4167;
inline constexpr int32_t xlFillDefault = 0;
inline constexpr int32_t xlLandscape = 2;
inline constexpr int32_t xlPaperA4 = 9;
inline constexpr int32_t xlDownThenOver = 1;
inline constexpr int32_t xlPrintNoComments = -4142;

// Type names of the selection.
inline constexpr TextView kRangeType = u"Range";
inline constexpr TextView kTextBoxType = u"TextBox";
inline constexpr TextView kGroupType = u"GroupObject";
inline constexpr TextView kSeveralShapesType = u"DrawingObjects";

// How a shape follows the cells under it.
inline constexpr int32_t xlMove = 2;

// Shape types.
inline constexpr int32_t msoLine = 9;

// Automatic shapes.
inline constexpr int32_t msoShapeOval = 9;
inline constexpr int32_t msoShapeBlockArc = 20;

// Freeform nodes.
inline constexpr int32_t msoSegmentLine = 0;
inline constexpr int32_t msoEditingAuto = 0;
inline constexpr int32_t msoEditingCorner = 1;

inline constexpr int32_t msoBringToFront = 0;
inline constexpr int32_t msoSendToBack = 1;

// Dash styles of a shape's line.
inline constexpr int32_t msoLineSolid = 1;
inline constexpr int32_t msoLineSquareDot = 2;
inline constexpr int32_t msoLineRoundDot = 3;
inline constexpr int32_t msoLineDash = 4;
inline constexpr int32_t msoLineDashDot = 5;
inline constexpr int32_t msoLineDashDotDot = 6;
inline constexpr int32_t msoLineLongDash = 7;
inline constexpr int32_t msoLineLongDashDot = 8;
inline constexpr int32_t msoLineSysDot = 11;

// Compound styles of a shape's line.
inline constexpr int32_t msoLineSingle = 1;
inline constexpr int32_t msoLineThinThin = 2;
inline constexpr int32_t msoLineThinThick = 3;
inline constexpr int32_t msoLineThickThin = 4;
inline constexpr int32_t msoLineThickBetweenThin = 5;

// Arrowheads.
inline constexpr int32_t msoArrowheadNone = 1;
inline constexpr int32_t msoArrowheadTriangle = 2;
inline constexpr int32_t msoArrowheadOpen = 3;
inline constexpr int32_t msoArrowheadStealth = 4;
inline constexpr int32_t msoArrowheadDiamond = 5;
inline constexpr int32_t msoArrowheadOval = 6;
inline constexpr int32_t msoArrowheadShort = 1;
inline constexpr int32_t msoArrowheadLengthMedium = 2;
inline constexpr int32_t msoArrowheadLong = 3;
inline constexpr int32_t msoArrowheadNarrow = 1;
inline constexpr int32_t msoArrowheadWidthMedium = 2;
inline constexpr int32_t msoArrowheadWide = 3;

// The orientation of a new text box.
inline constexpr int32_t msoTextOrientationHorizontal = 1;
inline constexpr int32_t msoTextOrientationVerticalFarEast = 4;
inline constexpr int32_t msoTextOrientationVertical = 5;

// Scheme colours: a palette index plus 7, and the window's own two colours.
inline constexpr int32_t kSchemeWhite = 9;
inline constexpr int32_t kSchemeGreen = 17;
inline constexpr int32_t kSchemeGray = 23;
inline constexpr int32_t kSchemeLightGray = 55;
inline constexpr int32_t kSchemeWindowText = 64;
inline constexpr int32_t kSchemeWindowBackground = 65;

// Command bar controls.
inline constexpr int32_t msoControlButton = 1;
inline constexpr int32_t msoControlComboBox = 4;
inline constexpr int32_t msoControlPopup = 10;
inline constexpr int32_t msoButtonUp = 0;
inline constexpr int32_t msoButtonDown = -1;

}  // namespace tarvelo::excel
