// The major versions of Excel at which the add-in has to act differently.
#pragma once

#include <cstdint>

namespace tarvelo::excel {

inline constexpr int32_t kExcel97 = 8;
// The first with today's drawing layer.
inline constexpr int32_t kExcel2007 = 12;

}  // namespace tarvelo::excel
