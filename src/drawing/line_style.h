// From the settings to the attributes of a line, and from those to its shape and its look.
#pragma once

#include <optional>

#include "core/session.h"
#include "core/zokusei_record.h"
#include "drawing/line_plan.h"
#include "excel/shape_format.h"

namespace tarvelo {

struct Arrowheads {
  excel::Arrowhead start;
  excel::Arrowhead end;
};

enum class JointShape { kNone, kFull, kHalf };

struct JointStyle {
  JointShape start = JointShape::kNone;
  JointShape end = JointShape::kNone;
  // Excel's numbers.
  int32_t dash = 0;
  int32_t compound = 0;
  float weight = 0;
};

struct LineStyle {
  int32_t color = 0;
  float weight = 0;
  // Excel's number.
  int32_t dash = 0;
  // The white line underneath is this many times as wide as the line.
  int32_t margin_factor = 1;
  std::optional<Arrowheads> arrowheads;
  JointStyle joints;
  bool dots_holidays = false;
  // It decides how some of the shapes are built.
  int32_t excel_version = 0;
};

// The settings that an attribute string records, with flags as 1 or 0.
ZokuseiRecord ReadLineAttributes(Session& session);

LineShape ShapeOfLine(const ZokuseiRecord& attributes, int32_t corner_precision);
// A reversed line has its arrowheads exchanged.
LineStyle StyleOfLine(const ZokuseiRecord& attributes, bool reversed, int32_t excel_version);

}  // namespace tarvelo
