// Reference counting for the workbench's own COM objects.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include "win32/com.h"

namespace tarvelo::workbench {

// Lives on the heap, from the first reference to the last.
template <class First, class... Others>
class ComObject : public First, public Others... {
 public:
  virtual ~ComObject() = default;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == __uuidof(First) ? static_cast<First*>(this) : nullptr;
    ((*object = id == __uuidof(Others) ? static_cast<Others*>(this) : *object), ...);
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ULONG references_ = 0;
};

}  // namespace tarvelo::workbench
