// What the loaded library holds as a whole: the add-in, and the reasons to stay in memory.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "core/session.h"
#include "win32/com.h"

namespace tarvelo::win32 {

// The session that all instances share, made on first use.
Session& TheSession();

// Counts instances, calls under way and the locks of class factories.
void LockServer();
void UnlockServer();

class [[nodiscard]] ServerLock {
 public:
  ServerLock() { LockServer(); }
  ServerLock(const ServerLock&) = delete;
  ServerLock& operator=(const ServerLock&) = delete;
  ~ServerLock() { UnlockServer(); }
};

// Ends the session unless a lock, a loaded form or Excel still needs the library. Says whether the
// library may now be unloaded.
bool ShutDownIfIdle();

Text LibraryPath();
// The one in the library's resources, whether or not it is registered.
ComPtr<ITypeLib> OwnTypeLibrary();

}  // namespace tarvelo::win32
