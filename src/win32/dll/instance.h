// Objects of the public classes.
#pragma once

#include "win32/dll/identity.h"

namespace tarvelo::win32 {

// Answers as QueryInterface does.
HRESULT NewInstance(const PublicClass& type, REFIID id, void** object) noexcept;

}  // namespace tarvelo::win32
