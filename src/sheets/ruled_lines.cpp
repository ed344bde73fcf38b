// The six kinds of ruled line that the user chooses, and where a chart has them.
#include "sheets/ruled_lines.h"

#include "core/settings.h"
#include "runtime/convert.h"

namespace tarvelo {
namespace {

Text KeyName(size_t key) { return ToText(static_cast<int32_t>(key)); }

}  // namespace

// Keys run in pairs, the even one for a line's style and the odd one for its weight.
std::span<const KeisenChoice> KeisenChoices(size_t key) {
  if (key % 2 == 0) return kKeisenStyles;
  return kKeisenWeights;
}

// A stored index outside its table leaves the default in place. Keisen_Value_Get subscripts the
// tables without checking the index, so it relies on indexes kept in range like this.
KeisenIndexes Keisen_Load(Session& session) {
  KeisenIndexes indexes = kDefaultKeisen;
  for (size_t key = 0; key < indexes.size(); ++key) {
    const int32_t stored =
        ToInt32(ReadSetting(session, {kKeisenSection, KeyName(key), ToText(indexes[key])}));
    if (stored >= 0 && stored < std::ssize(KeisenChoices(key))) indexes[key] = stored;
  }
  return indexes;
}

void Keisen_Save(Session& session, const KeisenIndexes& indexes) {
  for (size_t key = 0; key < indexes.size(); ++key) {
    SaveSetting(session, {kKeisenSection, KeyName(key)}, ToText(indexes[key]));
  }
}

// Items count from 1 and keys from 0, so item 3 is key 2, a style. An item outside the range gives
// 0.
int32_t RuledLines::Keisen_Value_Get(int item) const {
  if (item < 1 || item > std::ssize(indexes_)) return 0;
  const size_t key = item - 1;
  return KeisenChoices(key)[indexes_[key]].constant;
}

// The numeric value of the kind picks the pair: a kind of value 1 takes items 3 and 4, which are
// keys 2 and 3. Style must come first in each pair to agree with KeisenChoices.
BorderLine RuledLines::Line(Kind kind) const {
  const int style_item = 2 * static_cast<int>(kind) + 1;
  return {Keisen_Value_Get(style_item), Keisen_Value_Get(style_item + 1)};
}

CellFormat RuledLines::Keisen_Grid_Inner() const {
  return {.inside_vertical = Line(Kind::kDividedColumn), .inside_horizontal = Line(Kind::kRow)};
}

CellFormat RuledLines::Keisen_Head_Rows() const {
  return {.top = Line(Kind::kSeparator),
          .bottom = Line(Kind::kSeparator),
          .inside_vertical = Line(Kind::kBasicColumn),
          .inside_horizontal = Line(Kind::kRow)};
}

CellFormat RuledLines::Keisen_Day_Line() const {
  return {.left = Line(Kind::kBasicColumn), .right = Line(Kind::kBasicColumn)};
}

CellFormat RuledLines::Keisen_Month_Line() const { return {.right = Line(Kind::kBandChange)}; }

CellFormat RuledLines::Keisen_Label_Column() const {
  // The two formats set different edges, the grid only the inside ones, so neither overrides the
  // other.
  return Keisen_Grid_Inner() |
         CellFormat{.top = Line(Kind::kSeparator), .right = Line(Kind::kSeparator)};
}

CellFormat RuledLines::Keisen_Label_Head() const {
  // The inner horizontal line is given as xlNone, not left out as the inner vertical one is.
  return {.bottom = Line(Kind::kSeparator),
          .right = Line(Kind::kSeparator),
          .inside_horizontal = BorderLine{excel::xlNone}};
}

CellFormat RuledLines::Keisen_Outer_Frame() const { return Outline(Line(Kind::kOuterFrame)); }

}  // namespace tarvelo
