// Notices every exception that is not an Error, even one that a command catches and carries on
// from.
#pragma once

#include <string>
#include <vector>

namespace tarvelo::test {

// The types of those thrown since the last call.
std::vector<std::string> TakeStrayExceptions();

}  // namespace tarvelo::test
