// The built-in presets: every combination of three colours, four shapes and their labels.
#include "attributes/builtin_presets.h"

#include "excel/versions.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

using enum ZokuseiField;

// A black line between two circles with a plain label. The others are variations of it.
constexpr TextView kPlainPreset =
    u",0,0,0,0,1,1,1,12,1.5,0,0,6,0,1,1,12,1.5,0,0,0,0,1,1,0,1,1,2,6,2,-1,8,3,1,4,"
    u"1,0,0,0,0,FFFF00,0,1,8,1,ＭＳ ゴシック,11,画層1,10,0,14,100,0,1,0.75,FFFFFF,0,0,";

// From this major version on, MakePreset writes its own text box offset instead of keeping the one
// in kPlainPreset.
constexpr int kExcel2016 = 16;
// The stored form of true is -1, whereas kPlainPreset has a 1 in some flag fields, so finished
// records can hold either.
constexpr int32_t kOn = StoredFlag(true);
constexpr TextView kBlack = u"0";

struct Color {
  TextView word;
  TextView value;
};
// The colour text is hexadecimal with red in the lowest byte, as Excel counts colours: FF is 255,
// red, and FF0000 is 16711680, blue.
constexpr Color kColors[] = {{u"黒", kBlack}, {u"赤", u"FF"}, {u"青", u"FF0000"}};

enum class Stroke { kSingle, kArrow, kDouble, kWave };
struct Shape {
  TextView sketch;
  Stroke stroke;
};
constexpr Shape kJointedShapes[] = {
    {u"○―○", Stroke::kSingle}, {u"○→○", Stroke::kArrow}, {u"◎＝◎", Stroke::kDouble}};
// Kept apart from the jointed shapes because it is combined with fewer labels and comes after all
// of them.
constexpr Shape kWaveShape = {u"＜～＞", Stroke::kWave};

struct Label {
  TextView sketch;
  bool framed;
  bool transparent;
};
constexpr Label kLabels[] = {{u" 文字", false, false},
                             {u" 文字(透)", false, true},
                             {u"[文字]", true, false},
                             {u"[文字](透)", true, true}};

// Changes only the fields in which a stroke departs from kPlainPreset, so it expects a record
// freshly parsed from that text. A single line therefore needs nothing.
void SetStroke(ZokuseiRecord& preset, Stroke stroke, int excel_version) {
  switch (stroke) {
    case Stroke::kSingle:
      break;
    case Stroke::kArrow:
      preset.SetWhole(kArrow, kOn);
      break;
    case Stroke::kDouble:
      preset.Set(kLineWeight, u"3");
      preset.Set(kLineNumLine, u"1");
      preset.Set(kLineNumJoint, u"1");
      preset.Set(kJointSize, excel_version >= excel::kExcel2007 ? u"9" : u"12");
      preset.Set(kJointWeight, excel_version >= excel::kExcel2007 ? u"4.5" : u"5");
      break;
    case Stroke::kWave:
      preset.Set(kLineWeight, u"1");
      preset.Set(kLineNumLine, u"2");
      preset.SetWhole(kArrow, kOn);
      preset.Set(kArrowStartHeadStyle, u"2");
      // The wave ends in heads instead of circles, as its sketch shows, so both joints are
      // switched off.
      preset.SetFlag(kStartJoint, false);
      preset.SetFlag(kEndJoint, false);
      break;
  }
}

ZokuseiRecord MakePreset(const Color& color, const Shape& shape, const Label& label,
                         int excel_version) {
  ZokuseiRecord preset = ZokuseiRecord::Parse(kPlainPreset);
  preset.Set(kName, color.word + u"　" + shape.sketch + u"　" + label.sketch);
  preset.Set(kColorIndex, color.value);
  preset.Set(kFontColor, color.value);
  preset.SetFlag(kWakuUmu, label.framed);
  if (label.transparent) preset.Set(kFontFill, u"0");
  if (excel_version >= kExcel2016) preset.Set(kTboxOffsetValue, u"2");
  SetStroke(preset, shape.stroke, excel_version);

  const bool black = color.value == kBlack;
  const bool simple_stroke = shape.stroke == Stroke::kSingle || shape.stroke == Stroke::kArrow;
  // Black single and arrow lines alone keep the plain preset's value here.
  if (!black || !simple_stroke) preset.SetWhole(kForwardBackward, kOn);
  // Some of these only turn a 1 into a -1. Existing files hold that mix, so it is kept.
  if (!black || label.framed) {
    preset.SetWhole(kCellOrTbox, kOn);
    preset.Set(kWakuSenhonsuu, u"0");
    // An unframed single or arrow line in a colour still gets black here. A red arrow line gets 0
    // without a frame and FF with one, and a red double line gets FF either way.
    preset.Set(kWakuColor, simple_stroke && !label.framed ? kBlack : color.value);
    if (shape.stroke == Stroke::kDouble) preset.SetWhole(kMojiPosition, kOn);
  }
  return preset;
}

}  // namespace

// Gives 3 colours × 3 jointed shapes × 4 labels = 36 presets, then 3 colours × 2 labels = 6 waves.
// The order of the loops and tables decides each preset's index: the black jointed ones take 0 to
// 11 and the red ones start at 12. Function keys recall presets by index, so a new entry in the
// middle shifts what follows.
std::vector<ZokuseiRecord> BuiltInPresets(int excel_version) {
  std::vector<ZokuseiRecord> presets;
  for (const Color& color : kColors) {
    for (const Shape& shape : kJointedShapes) {
      for (const Label& label : kLabels) {
        presets.push_back(MakePreset(color, shape, label, excel_version));
      }
    }
  }
  for (const Color& color : kColors) {
    for (const Label& label : kLabels) {
      // Waves come only with the two unframed labels.
      if (!label.framed) presets.push_back(MakePreset(color, kWaveShape, label, excel_version));
    }
  }
  return presets;
}

}  // namespace tarvelo
