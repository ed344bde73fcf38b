// The public methods that draw, where they differ in form from the routines behind them.
#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace tarvelo {

class Session;

void GetPoint(Session& session, const Text& sheet, int32_t row, int32_t column,
              const Variant& color_index);
void ThreePontLineDraw(Session& session);
void HenkanText(Session& session);

}  // namespace tarvelo
