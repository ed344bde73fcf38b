// The six kinds of ruled line that the user chooses, and where a chart has them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "excel/constants.h"
#include "runtime/text.h"
#include "sheets/cell_format.h"

namespace tarvelo {

class Session;

struct KeisenChoice {
  TextView list_text;
  int32_t constant;
};

inline constexpr KeisenChoice kKeisenStyles[] = {{u"Continuous", excel::xlContinuous},
                                                 {u"Dash", excel::xlDash},
                                                 {u"DashDot", excel::xlDashDot},
                                                 {u"DashDotDot", excel::xlDashDotDot},
                                                 {u"Dot", excel::xlDot},
                                                 {u"Double", excel::xlDouble},
                                                 {u"SlantDashDot", excel::xlSlantDashDot}};
inline constexpr KeisenChoice kKeisenWeights[] = {{u"Hairline", excel::xlHairline},
                                                  {u"Thin", excel::xlThin},
                                                  {u"Medium", excel::xlMedium},
                                                  {u"Thick ", excel::xlThick}};

inline constexpr TextView kKeisenSection = u"Keisen";

// The section's keys "0" to "11": for each kind of line an index into the styles, then one into
// the weights.
using KeisenIndexes = std::array<int32_t, 12>;
inline constexpr KeisenIndexes kDefaultKeisen{0, 2, 0, 1, 4, 0, 4, 0, 0, 1, 0, 2};

// The styles for an even key, the weights for an odd one.
std::span<const KeisenChoice> KeisenChoices(size_t key);

// An index outside its table reads as the key's default; a text that is no number is an error.
KeisenIndexes Keisen_Load(Session& session);
void Keisen_Save(Session& session, const KeisenIndexes& indexes);

class RuledLines {
 public:
  explicit RuledLines(const KeisenIndexes& indexes = kDefaultKeisen) : indexes_(indexes) {}

  // Excel's constant for item 1 to 12, which is key 0 to 11; 0 for any other item.
  int32_t Keisen_Value_Get(int item) const;

  CellFormat Keisen_Grid_Inner() const;
  CellFormat Keisen_Head_Rows() const;
  CellFormat Keisen_Day_Line() const;
  CellFormat Keisen_Month_Line() const;
  CellFormat Keisen_Label_Column() const;
  CellFormat Keisen_Label_Head() const;
  CellFormat Keisen_Outer_Frame() const;

 private:
  // In the order of the keys.
  enum class Kind { kOuterFrame, kBasicColumn, kDividedColumn, kRow, kSeparator, kBandChange };

  BorderLine Line(Kind kind) const;

  KeisenIndexes indexes_;
};

}  // namespace tarvelo
