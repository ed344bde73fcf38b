// Objects of the public classes. Their vtables are put together from the table of methods, which no
// C++ class could declare, so the functions here take the object as their first parameter.
#include "win32/dll/instance.h"

#include <atomic>
#include <map>
#include <vector>

#include "win32/com_error.h"
#include "win32/dll/early_binding.h"
#include "win32/dll/late_binding.h"
#include "win32/dll/server.h"

namespace tarvelo::win32 {
namespace {

struct Instance;

class ErrorSupport final : public ISupportErrorInfo {
 public:
  explicit ErrorSupport(Instance* owner) : owner_(owner) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID id) override;

 private:
  Instance* owner_;
};

struct Instance {
  // First, as COM expects of whatever an interface pointer points to.
  const VtableEntry* vtable;
  const PublicClass& type;
  std::atomic<ULONG> references = 1;
  ErrorSupport error_support{this};
  ServerLock lock{};
};

namespace dual {

ULONG STDMETHODCALLTYPE AddRef(Instance* self) { return ++self->references; }

ULONG STDMETHODCALLTYPE Release(Instance* self) {
  const ULONG left = --self->references;
  if (left == 0) delete self;
  return left;
}

HRESULT STDMETHODCALLTYPE QueryInterface(Instance* self, REFIID id, void** object) {
  if (!object) return E_POINTER;
  if (id == IID_IUnknown || id == IID_IDispatch || IsInterfaceOf(self->type, id)) {
    *object = self;
  } else if (id == IID_ISupportErrorInfo) {
    *object = &self->error_support;
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef(self);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE GetTypeInfoCount(Instance*, UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE GetTypeInfo(Instance* self, UINT index, LCID, ITypeInfo** info) try {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return OwnTypeLibrary()->GetTypeInfoOfGuid(InterfaceId(self->type), info);
} catch (...) {
  return ToHResult(CurrentError());
}

HRESULT STDMETHODCALLTYPE GetIDsOfNames(Instance* self, REFIID reserved, LPOLESTR* names,
                                        UINT count, LCID, DISPID* ids) {
  if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0) return E_INVALIDARG;
  return FindIds(self->type, {names, count}, ids);
}

HRESULT STDMETHODCALLTYPE Invoke(Instance* self, DISPID id, REFIID reserved, LCID, WORD flags,
                                 DISPPARAMS* given, VARIANT* result, EXCEPINFO* exception,
                                 UINT* faulty_argument) {
  if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  if (!given) return E_INVALIDARG;
  if (result) VariantInit(result);
  return InvokeById(self->type, id, *given, result, exception, faulty_argument);
}

}  // namespace dual

HRESULT ErrorSupport::QueryInterface(REFIID id, void** object) {
  return dual::QueryInterface(owner_, id, object);
}

ULONG ErrorSupport::AddRef() { return dual::AddRef(owner_); }

ULONG ErrorSupport::Release() { return dual::Release(owner_); }

HRESULT ErrorSupport::InterfaceSupportsErrorInfo(REFIID id) {
  return IsInterfaceOf(owner_->type, id) ? S_OK : S_FALSE;
}

template <class... Functions>
std::vector<VtableEntry> Entries(Functions... functions) {
  return {reinterpret_cast<VtableEntry>(functions)...};
}

std::map<TextView, std::vector<VtableEntry>> MakeVtables() {
  std::map<TextView, std::vector<VtableEntry>> vtables;
  for (const PublicClass& type : automation::kClasses) {
    auto& vtable = vtables[type.name];
    vtable = Entries(dual::QueryInterface, dual::AddRef, dual::Release, dual::GetTypeInfoCount,
                     dual::GetTypeInfo, dual::GetIDsOfNames, dual::Invoke);
    for (const VtableEntry entry : MethodEntries(type)) vtable.push_back(entry);
  }
  return vtables;
}

}  // namespace

HRESULT NewInstance(const PublicClass& type, REFIID id, void** object) noexcept try {
  static const auto vtables = MakeVtables();
  auto* instance = new Instance{vtables.at(type.name).data(), type};
  const HRESULT code = dual::QueryInterface(instance, id, object);
  dual::Release(instance);
  return code;
} catch (...) {
  return ToHResult(CurrentError());
}

}  // namespace tarvelo::win32
