// The fill that each kind of holiday gets.
#pragma once

#include <cstdint>

#include "core/settings.h"
#include "excel/constants.h"
#include "sheets/holiday_rules.h"

namespace tarvelo {

namespace excel {
class Range;
}

inline constexpr int32_t kPatternCount = 18;
// What is stored for a released colour. Any negative value reads as released.
inline constexpr int32_t kReleasedColor = excel::xlAutomatic;

struct HolidayLookKeys {
  SettingKey cell_color;
  SettingKey pattern;
  SettingKey pattern_color;
};

struct HolidayLook {
  int32_t cell_color = 0;
  // From 1 to kPatternCount.
  int32_t pattern = 0;
  int32_t pattern_color = 0;

  bool Released() const { return cell_color < 0; }
};

const HolidayLookKeys& KeysOf(HolidayKind kind);
// A pattern outside the table reads as its key's default.
HolidayLook ReadHolidayLook(Session& session, HolidayKind kind);

// Excel's constant for a pattern index; 0 for an index outside the table.
int32_t PatternNo_Convert(int32_t index);
void PaintHoliday(const excel::Range& cells, const HolidayLook& look);

}  // namespace tarvelo
