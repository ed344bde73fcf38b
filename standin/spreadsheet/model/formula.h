// Working out formulas: arithmetic, "&", comparisons, IF, ISERROR, SUM, MIN and MAX.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "spreadsheet/model/basics.h"

namespace standin {

inline constexpr tarvelo::CellError kDivisionError{2007};
inline constexpr tarvelo::CellError kValueError{2015};
inline constexpr tarvelo::CellError kReferenceError{2023};
inline constexpr tarvelo::CellError kNameError{2029};
inline constexpr tarvelo::CellError kNumberError{2036};

// The values of the cells of a block that are not empty.
using CellReader = std::function<std::vector<Variant>(const Area&)>;

// The formula is in R1C1 notation, with its "=". An unknown name gives #NAME?, and a malformed
// formula nothing.
std::optional<Variant> Evaluate(TextView formula, CellPosition origin, const CellReader& read);
bool IsWellFormed(TextView formula);

}  // namespace standin
