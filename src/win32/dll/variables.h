// Calling a public method with a COM caller's values and variables.
#pragma once

#include <span>

#include "addin/signatures.h"
#include "win32/com.h"

namespace tarvelo::win32 {

// Takes one entry for each parameter, null where the caller gave nothing. What the method writes
// into a parameter reaches an entry that is a reference, even if the method then fails.
ComVariant CallWithVariables(const automation::Method& method,
                             std::span<const VARIANT* const> variables);

// Replaces the value behind a reference, converting to the type that the reference has.
void Assign(const VARIANT& reference, ComVariant value);

}  // namespace tarvelo::win32
