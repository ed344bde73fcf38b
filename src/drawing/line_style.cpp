// From the settings to the attributes of a line, and from those to its shape and its look.
#include "drawing/line_style.h"

#include <algorithm>
#include <span>

#include "core/helpers.h"
#include "core/zokusei_settings.h"
#include "excel/versions.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;

// Reads the line settings into one attribute record, then turns that record into what the planner
// and the painter need. ReadLineAttributes comes first and evens out the flags listed here;
// ShapeOfLine then takes the measurements from the record, and StyleOfLine the colours, dashes,
// arrowheads and joints. Both work from the record alone and do not go back to the settings. List
// choices are stored as indexes from 0, and one outside its list raises a subscript error, except
// for the kind of line, which is clamped.
constexpr ZokuseiField kFlags[] = {kRLine,      kTaikaku,        kForwardBackward, kMojiPosition,
                                   kHolidayDot, kListInput,      kArrow,           kStartJoint,
                                   kEndJoint,   kStartHalfJoint, kEndHalfJoint,    kSinHikidasiSen};

// These are in the order of the lists that the user chooses from.
constexpr int32_t kDashes[] = {excel::msoLineSolid, excel::msoLineSysDot, excel::msoLineLongDashDot,
                               excel::msoLineDashDotDot};
constexpr int32_t kHeadStyles[] = {excel::msoArrowheadNone, excel::msoArrowheadTriangle,
                                   excel::msoArrowheadOpen, excel::msoArrowheadStealth,
                                   excel::msoArrowheadOval, excel::msoArrowheadDiamond};
constexpr int32_t kHeadLengths[] = {excel::msoArrowheadLong, excel::msoArrowheadLengthMedium,
                                    excel::msoArrowheadShort};
constexpr int32_t kHeadWidths[] = {excel::msoArrowheadWide, excel::msoArrowheadWidthMedium,
                                   excel::msoArrowheadNarrow};
// The painter takes the last of these as a filled joint, so its place in the list decides which
// choice fills.
constexpr int32_t kJointCompounds[] = {excel::msoLineSingle, excel::msoLineThinThin,
                                       excel::msoLineThinThick};
constexpr LineKind kKinds[] = {LineKind::kSingle, LineKind::kDouble, LineKind::kSine,
                               LineKind::kZigzag};

// With four dashes, 0 to 3 are accepted, and -1 or 4 throws. The test for negatives has to come
// before the cast, which would turn them into huge indexes.
int32_t Chosen(std::span<const int32_t> choices, int32_t index) {
  if (index < 0 || index >= std::ssize(choices)) throw Error(kSubscriptOutOfRange);
  return choices[static_cast<size_t>(index)];
}

// Out of range means the nearest kind, not an error: -1 gives a single line and 9 a zigzag.
LineKind KindOf(const ZokuseiRecord& attributes) {
  return kKinds[std::clamp<ptrdiff_t>(attributes.GetWhole(kLineNumLine), 0,
                                      std::ssize(kKinds) - 1)];
}

// The sum is done in double and rounded once at the end; 180 degrees give about 3.14159.
float Radians(double degrees) { return Single(degrees * kPi / 180); }

// Before Excel 2007 the second choice becomes square dots. Lines and joints both come through
// here, so they change alike.
int32_t Dash(int32_t setting, int32_t excel_version) {
  const int32_t dash = Chosen(kDashes, setting);
  return dash == excel::msoLineSysDot && excel_version < excel::kExcel2007 ? excel::msoLineSquareDot
                                                                           : dash;
}

// Reversing exchanges whole heads, length and width included: a long triangle at the start moves
// to the end as it is.
Arrowheads ArrowheadsOf(const ZokuseiRecord& attributes, bool reversed) {
  const auto head = [&](ZokuseiField length, ZokuseiField width, ZokuseiField style) {
    return excel::Arrowhead{Chosen(kHeadLengths, attributes.GetWhole(length)),
                            Chosen(kHeadWidths, attributes.GetWhole(width)),
                            Chosen(kHeadStyles, attributes.GetWhole(style))};
  };
  const excel::Arrowhead first = head(kArrowStartLength, kArrowStartWidth, kArrowStartHeadStyle);
  const excel::Arrowhead last = head(kArrowEndLength, kArrowEndWidth, kArrowEndHeadStyle);
  return reversed ? Arrowheads{last, first} : Arrowheads{first, last};
}

// The half flag counts only when the joint is present. The dash and compound indexes are looked up
// even when both joints are off, so a bad one still throws.
JointStyle JointsOf(const ZokuseiRecord& attributes, int32_t excel_version) {
  const auto shape = [&](ZokuseiField present, ZokuseiField half) {
    if (!attributes.GetFlag(present)) return JointShape::kNone;
    return attributes.GetFlag(half) ? JointShape::kHalf : JointShape::kFull;
  };
  return {.start = shape(kStartJoint, kStartHalfJoint),
          .end = shape(kEndJoint, kEndHalfJoint),
          .dash = Dash(attributes.GetWhole(kLineStyleJoint), excel_version),
          .compound = Chosen(kJointCompounds, attributes.GetWhole(kLineNumJoint)),
          .weight = attributes.GetSingle(kJointWeight)};
}

}  // namespace

// The order matters: KindOf needs the line's kind to be in the record already, and the holiday
// flag must be cleared after the flags are evened out.
ZokuseiRecord ReadLineAttributes(Session& session) {
  ZokuseiRecord attributes;
  for (const ZokuseiField field : SettingFields(kFirstZokuseiValue, kSinBunkatu)) {
    attributes.Set(field, ReadFieldSetting(session, field));
  }
  for (const ZokuseiField flag : kFlags) attributes.SetFlag(flag, attributes.GetFlag(flag));
  // No dotted piece could follow a wave.
  if (IsWave(KindOf(attributes))) attributes.SetFlag(kHolidayDot, false);
  return attributes;
}

LineShape ShapeOfLine(const ZokuseiRecord& attributes, int32_t corner_precision) {
  const LineKind kind = KindOf(attributes);
  // The setting is a diameter: a size of 8 gives a radius of 4. A missing joint gets 0 below, and
  // a half joint has the same radius as a full one.
  const float joint_radius = attributes.GetSingle(kJointSize) / 2;
  return {.kind = kind,
          .weight = attributes.GetSingle(kLineWeight),
          .corners = {.start_angle = Radians(attributes.GetSingle(kKakudo)),
                      .end_angle = Radians(attributes.GetSingle(kFinishKakudo)),
                      .radius = attributes.GetSingle(kCornerSize)},
          .corner_precision = corner_precision,
          .joints = {.start = attributes.GetFlag(kStartJoint) ? joint_radius : 0,
                     .end = attributes.GetFlag(kEndJoint) ? joint_radius : 0},
          .wave = {.zigzag = kind == LineKind::kZigzag,
                   .height = attributes.GetWhole(kSinCurveHeight),
                   .density = attributes.GetSingle(kSinCurveK),
                   .divisions = attributes.GetWhole(kSinBunkatu),
                   .flat_only = attributes.GetFlag(kSinHikidasiSen)}};
}

LineStyle StyleOfLine(const ZokuseiRecord& attributes, bool reversed, int32_t excel_version) {
  // The margin setting counts extra widths: 0 gives factor 1, and 2 gives a white line three times
  // as wide.
  LineStyle style{.color = HexText_ToLong(attributes.Get(kColorIndex)),
                  .weight = attributes.GetSingle(kLineWeight),
                  .dash = Dash(attributes.GetWhole(kLineStyleLine), excel_version),
                  .margin_factor = WholePart(attributes.GetWhole(kLineYohaku) + 1.0),
                  .joints = JointsOf(attributes, excel_version),
                  .excel_version = excel_version};
  // Left empty without the flag, which is how the painter knows to set no heads.
  if (attributes.GetFlag(kArrow)) style.arrowheads = ArrowheadsOf(attributes, reversed);
  // Reads the dash set above, so it must stay below it. A line that is already broken gets no
  // holiday dots.
  style.dots_holidays = attributes.GetFlag(kHolidayDot) && style.dash == excel::msoLineSolid;
  return style;
}

}  // namespace tarvelo
