// The four functions that make the library an in-process COM server.
#include "win32/com_error.h"
#include "win32/dll/class_factory.h"
#include "win32/dll/registration.h"
#include "win32/dll/server.h"

namespace {

using namespace tarvelo;

HRESULT Outcome(void (*step)()) {
  const auto failure = CarryOn(step);
  return failure ? win32::ToHResult(*failure) : S_OK;
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID class_id, REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (const auto& type : automation::kClasses) {
    if (class_id == win32::ClassId(type)) return win32::NewClassFactory(type, id, object);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return win32::ShutDownIfIdle() ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return Outcome(win32::Register); }

STDAPI DllUnregisterServer() { return Outcome(win32::Unregister); }
