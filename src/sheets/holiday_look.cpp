// The fill that each kind of holiday gets.
#include "sheets/holiday_look.h"

#include "excel/range.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

using namespace excel;

// In the order of HolidayKind.
constexpr HolidayLookKeys kLookKeys[] = {{keys::HSatCI, keys::HSatP, keys::HSatPCI},
                                         {keys::HSunCI, keys::HSunP, keys::HSunPCI},
                                         {keys::HNatCI, keys::HNatP, keys::HNatPCI},
                                         {keys::HSpeCI, keys::HSpeP, keys::HSpePCI}};

// A stored pattern index, less one, is the position here, so reordering the entries would change
// the fill that saved settings give.
constexpr int32_t kPatterns[kPatternCount] = {xlPatternSolid,
                                              xlPatternGray75,
                                              xlPatternGray50,
                                              xlPatternGray25,
                                              xlPatternGray16,
                                              xlPatternGray8,
                                              xlPatternHorizontal,
                                              xlPatternVertical,
                                              xlPatternDown,
                                              xlPatternUp,
                                              xlPatternChecker,
                                              xlPatternSemiGray75,
                                              xlPatternLightHorizontal,
                                              xlPatternLightVertical,
                                              xlPatternLightDown,
                                              xlPatternLightUp,
                                              xlPatternGrid,
                                              xlPatternCrissCross};

bool IsPattern(int32_t index) { return index >= 1 && index <= kPatternCount; }

}  // namespace

// The kind's numeric value is the subscript, with no range check: a new HolidayKind needs its row
// in kLookKeys at the same position.
const HolidayLookKeys& KeysOf(HolidayKind kind) { return kLookKeys[static_cast<size_t>(kind)]; }

// Only the pattern is checked: a stored 0 or 19 gives way to the key's fallback. The colours pass
// through as stored, because a negative one has a meaning of its own, which Released and
// PaintHoliday test for.
HolidayLook ReadHolidayLook(Session& session, HolidayKind kind) {
  const HolidayLookKeys& keys = KeysOf(kind);
  const int32_t pattern = ToInt32(ReadSetting(session, keys.pattern));
  return {ToInt32(ReadSetting(session, keys.cell_color)),
          IsPattern(pattern) ? pattern : ToInt32(keys.pattern.fallback),
          ToInt32(ReadSetting(session, keys.pattern_color))};
}

// Indexes count from 1: 1 gives xlPatternSolid, 18 gives xlPatternCrissCross, and 0 or 19 gives 0.
int32_t PatternNo_Convert(int32_t index) { return IsPattern(index) ? kPatterns[index - 1] : 0; }

// The cell colour goes to Excel unchecked, so a released look must be dealt with before the call,
// as SundayLook does by putting white in its place.
void PaintHoliday(const Range& cells, const HolidayLook& look) {
  const Interior interior = cells.Interior();
  interior.SetColor(look.cell_color);
  interior.SetPattern(PatternNo_Convert(look.pattern));
  // Any negative pattern colour counts as released, and Excel then picks the colour itself.
  interior.SetPatternColor(look.pattern_color < 0 ? xlAutomatic : look.pattern_color);
}

}  // namespace tarvelo
