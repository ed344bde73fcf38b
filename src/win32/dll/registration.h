// The library's entries in the registry.
#pragma once

namespace tarvelo::win32 {

// Failures are thrown as Error.
void Register();
// Succeeds for a library that is not registered, and leaves the other width's library working.
void Unregister();

}  // namespace tarvelo::win32
