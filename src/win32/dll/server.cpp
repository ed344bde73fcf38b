// What the loaded library holds as a whole: the add-in, and the reasons to stay in memory.
#include "win32/dll/server.h"

#include <atomic>
#include <utility>

#include "addin/addin.h"
#include "addin/lifecycle.h"
#include "win32/com_error.h"
#include "win32/display/win32_display.h"
#include "win32/registry_settings.h"
#include "win32/wide.h"
#include "win32/windows_system.h"

namespace tarvelo::win32 {
namespace {

constexpr DWORD kLongestPath = 32767;

std::atomic<long> lock_count = 0;

// Keeps the library in memory. When a thread leaves COM, its servers are freed without being asked,
// and our windows would be left without their code.
class ModuleReference {
 public:
  ModuleReference() {
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCWSTR>(&lock_count), &module_);
  }
  ModuleReference(const ModuleReference&) = delete;
  ModuleReference& operator=(const ModuleReference&) = delete;
  ~ModuleReference() { FreeLibrary(module_); }

  HMODULE Get() const { return module_; }

 private:
  HMODULE module_ = nullptr;
};

struct Server {
  ModuleReference module;
  RegistrySettings settings;
  WindowsSystem system;
  Win32Display display;
  AddIn addin{settings, system, display};
};

// Left alone when the process ends: Excel's objects are gone by then and must not be released.
Server* server = nullptr;

}  // namespace

Session& TheSession() {
  if (!server) server = new Server;
  return server->addin.session;
}

void LockServer() { ++lock_count; }

void UnlockServer() { --lock_count; }

bool ShutDownIfIdle() {
  if (lock_count > 0) return false;
  if (server && IsInUse(server->addin.session)) return false;
  delete std::exchange(server, nullptr);
  return true;
}

Text LibraryPath() {
  Text path(kLongestPath, u'\0');
  path.resize(GetModuleFileNameW(ModuleReference{}.Get(), WideBuffer(path), kLongestPath));
  return path;
}

ComPtr<ITypeLib> OwnTypeLibrary() {
  ComPtr<ITypeLib> library;
  Check(LoadTypeLibEx(Wide(LibraryPath()), REGKIND_NONE, library.Out()));
  return library;
}

}  // namespace tarvelo::win32
