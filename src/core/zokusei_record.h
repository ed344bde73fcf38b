// The preset record: a name and 57 values, each followed by a comma. The attribute string of a
// drawn line is the front part of the same record, without the name.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/text.h"

namespace tarvelo {

// The fields in their stored order, numbered from 1 and named after the settings they carry.
enum class ZokuseiField {
  kName = 1,
  kColorIndex,
  kRLine,
  kTaikaku,
  kForwardBackward,
  kMojiPosition,
  kHolidayDot,
  kListInput,
  kCornerSize,
  kLineWeight,
  kLineStyleLine,
  kLineNumLine,
  kKakudo,
  kArrow,
  kStartJoint,
  kEndJoint,
  kJointSize,
  kJointWeight,
  kLineStyleJoint,
  kLineNumJoint,
  kStartHalfJoint,
  kEndHalfJoint,
  kArrowStartLength,
  kArrowStartWidth,
  kArrowStartHeadStyle,
  kArrowEndLength,
  kArrowEndWidth,
  kArrowEndHeadStyle,
  kFinishKakudo,
  kLineYohaku,
  // Carries no setting: -1 when registered, 1 from the editor and in an attribute string.
  kFixedFlag,
  kSinCurveHeight,
  kSinCurveK,
  kSinHikidasiSen,
  // The last field of an attribute string.
  kSinBunkatu,
  kCellOrTbox,
  kFontColor,
  kFontBold,
  kFontItalic,
  kWakuUmu,
  kWakuColor,
  kWakuSenshu,
  kWakuSenhonsuu,
  kTboxOffsetValue,
  kMojiIchiSaiteki,
  kFontName,
  kMojiFontSize,
  kLayer,
  kFontFill,
  kShowShadow,
  kShadowDate,
  kSelectShadow,
  kShadowColor,
  kShadowTrans,
  kTbxw,
  kBackColor,
  kKouteiDumy,
  kKD,
};

inline constexpr ZokuseiField kFirstZokuseiValue = ZokuseiField::kColorIndex;
inline constexpr ZokuseiField kLastZokuseiField = ZokuseiField::kKD;

// The fields from `first` to `last`, both included.
std::vector<ZokuseiField> ZokuseiFields(ZokuseiField first, ZokuseiField last);

// Values are kept as the texts they were read as. A record of an earlier layout ends early.
class ZokuseiRecord {
 public:
  // A line of the preset file. Text after the last comma is no field, but is kept, so that even a
  // damaged line is formatted as it was read.
  static ZokuseiRecord Parse(TextView line);
  // The attribute string of a drawn line; the name is empty.
  static ZokuseiRecord ParseLineAttrString(TextView attributes);

  bool Has(ZokuseiField field) const;
  // A field that the record lacks is a subscript error, and a value of another kind a type
  // mismatch.
  const Text& Get(ZokuseiField field) const;
  bool GetFlag(ZokuseiField field) const;
  int32_t GetWhole(ZokuseiField field) const;
  float GetSingle(ZokuseiField field) const;

  // These lengthen a short record with empty fields.
  void Set(ZokuseiField field, TextView value);
  // As 1 or 0.
  void SetFlag(ZokuseiField field, bool on);
  void SetWhole(ZokuseiField field, int32_t value);
  void SetSingle(ZokuseiField field, float value);

  // The line for the preset file.
  Text Format() const;
  // The fields kColorIndex to kSinBunkatu, with 1 for the fixed flag whether it was set or not.
  Text LineAttrString() const;

  bool operator==(const ZokuseiRecord&) const = default;

 private:
  std::vector<Text> fields_;
  Text tail_;
};

}  // namespace tarvelo
