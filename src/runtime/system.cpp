// What every system works out alike.
#include "runtime/system.h"

#include <cmath>

namespace tarvelo {

Date System::Today() { return {std::trunc(Now().serial)}; }

}  // namespace tarvelo
