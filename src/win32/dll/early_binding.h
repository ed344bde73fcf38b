// The public methods as entries of a dual interface's vtable.
#pragma once

#include <vector>

#include "win32/dll/identity.h"

namespace tarvelo::win32 {

using VtableEntry = void (*)();

// The entries that follow IDispatch's own.
std::vector<VtableEntry> MethodEntries(const PublicClass& type);

}  // namespace tarvelo::win32
