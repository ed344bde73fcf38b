// Owners of what COM hands out: interface pointers, strings and variants.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <utility>

#include "runtime/text.h"

namespace tarvelo::win32 {

template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes a reference of its own.
  explicit ComPtr(Interface* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
  ComPtr(ComPtr&& other) noexcept : pointer_(other.Detach()) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  void Reset() {
    if (Interface* pointer = Detach()) pointer->Release();
  }
  // Gives the reference away.
  Interface* Detach() { return std::exchange(pointer_, nullptr); }
  // For a function that hands out a reference.
  Interface** Out() {
    Reset();
    return &pointer_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }

 private:
  Interface* pointer_ = nullptr;
};

// Another interface of an object; null when it has none such.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
  ComPtr<Interface> found;
  if (object) object->QueryInterface(__uuidof(Interface), found.OutVoid());
  return found;
}

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(TextView text);
  Bstr(Bstr&& other) noexcept : string_(other.Detach()) {}
  ~Bstr() { SysFreeString(string_); }

  BSTR Get() const { return string_; }
  BSTR Detach() { return std::exchange(string_, nullptr); }
  BSTR* Out();

 private:
  BSTR string_ = nullptr;
};

// The whole string, NULs included; a null string is the empty text.
Text FromBstr(BSTR string);

// Adds nothing to VARIANT's layout, so an array of these is an array of arguments.
struct ComVariant : VARIANT {
  ComVariant() : VARIANT{} {}
  ComVariant(ComVariant&& other) noexcept : VARIANT(other.Detach()) {}
  ComVariant& operator=(ComVariant&& other) noexcept;
  ~ComVariant() { VariantClear(this); }

  // Gives the contents away.
  VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
};

}  // namespace tarvelo::win32
