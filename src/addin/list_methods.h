// The methods of Func that cut comma fields and keep the companion's lists.
#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace tarvelo {

class Session;

Variant MojiRange(Session& session, TextView text, int32_t start, int32_t& finish);

void List1Save(Session& session, const Text& application, const Text& section, TextView name);
// Leaves the entry's whole new value in `item`.
void List2Save(Session& session, const Text& application, const Text& section, Text& item,
               int32_t position);
Variant List12Get(Session& session, const Text& application, const Text& section);
Variant List1Get(Session& session, const Text& application, const Text& section);
Variant List2Get(Session& session, const Text& application, const Text& section, int32_t position);

}  // namespace tarvelo
