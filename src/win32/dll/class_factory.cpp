// The factories that make objects of the public classes.
#include "win32/dll/class_factory.h"

#include <atomic>
#include <new>

#include "win32/dll/instance.h"
#include "win32/dll/server.h"

namespace tarvelo::win32 {
namespace {

class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(const PublicClass& type) : type_(type) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (id != IID_IUnknown && id != IID_IClassFactory) return E_NOINTERFACE;
    *object = this;
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    return outer ? CLASS_E_NOAGGREGATION : NewInstance(type_, id, object);
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    lock ? win32::LockServer() : win32::UnlockServer();
    return S_OK;
  }

 private:
  const PublicClass& type_;
  std::atomic<ULONG> references_ = 1;
  // A client may hold a factory for a long time, and its code must stay loaded meanwhile.
  ServerLock lock_;
};

}  // namespace

HRESULT NewClassFactory(const PublicClass& type, REFIID id, void** object) noexcept {
  auto* factory = new (std::nothrow) ClassFactory(type);
  if (!factory) return E_OUTOFMEMORY;
  const HRESULT code = factory->QueryInterface(id, object);
  factory->Release();
  return code;
}

}  // namespace tarvelo::win32
