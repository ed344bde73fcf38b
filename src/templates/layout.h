// A template's layout is a table of cell blocks. This is their form, and what applies them.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "excel/constants.h"
#include "runtime/variant.h"
#include "sheets/cell_format.h"

namespace tarvelo {

class Session;
namespace excel {
class Sheet;
}

namespace layout {

struct Formula {
  TextView r1c1;
};
// The block is filled on from its first cell.
struct FilledFromFirstCell {};
// The block is covered with copies of other cells.
struct CopyOf {
  TextView address;
};

// A value or formula goes into the block's first cell.
using Content = std::variant<std::monostate, Variant, Formula, FilledFromFirstCell, CopyOf>;

struct Block {
  Text address;
  Content content;
  CellFormat format;
};
using Blocks = std::vector<Block>;

// A text of the user's: Excel may read a date or a number in it, but never a formula.
Variant Typed(TextView text);

constexpr CellFormat Width(double characters) { return {.column_width = characters}; }
constexpr CellFormat Height(double points) { return {.row_height = points}; }
constexpr CellFormat Shown(TextView number_format) { return {.number_format = number_format}; }

inline constexpr BorderLine kThin{excel::xlContinuous, excel::xlThin};
inline constexpr BorderLine kDotted{excel::xlDot, excel::xlThin};
inline constexpr BorderLine kNoLine{excel::xlNone};

inline constexpr CellFormat kCenter{.horizontal = excel::xlCenter, .vertical = excel::xlCenter};
inline constexpr CellFormat Merge_Center{
    .horizontal = excel::xlCenter, .vertical = excel::xlCenter, .merge = true};
inline constexpr CellFormat Align_Distributed{
    .horizontal = excel::xlDistributed, .vertical = excel::xlCenter, .add_indent = true};
inline constexpr CellFormat Shrink_Fit{.shrink = true};
inline constexpr CellFormat Diagonal_Down{.diagonal = kThin};
inline constexpr CellFormat kStampTitle{.horizontal = excel::xlCenter,
                                        .vertical = excel::xlDistributed,
                                        .orientation = excel::xlVertical,
                                        .merge = true};
inline constexpr CellFormat kLongDate = Shown(u"yyyy\"年\"m\"月\"d\"日\"");
inline constexpr TextView kCornerLabel = u"作業内容　　　　　　　　　　　　日付";

void Apply(const excel::Sheet& sheet, const Block& block);

struct Page {
  TextView print_area;
  // The other margins are one centimetre.
  int left_margin_centimetres = 1;
  std::optional<int32_t> paper_size;
};

// Fits the area on one landscape page. Does nothing without a printer, as Excel could not do it.
void SetUpPage(Session& session, const excel::Sheet& sheet, const Page& page);

}  // namespace layout
}  // namespace tarvelo
