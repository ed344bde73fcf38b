// Owners of what COM hands out: strings and variants.
#include "win32/com.h"

#include "runtime/error.h"

namespace tarvelo::win32 {

// Makes, refills and reads owned strings; assigning a variant swaps contents, so the moved-from
// variant clears the old ones when it dies.
static_assert(sizeof(ComVariant) == sizeof(VARIANT));

Bstr::Bstr(TextView text)
    : string_(SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()),
                                static_cast<UINT>(text.size()))) {
  if (!string_) throw Error(kOutOfMemory);
}

BSTR* Bstr::Out() {
  // The callee overwrites the pointer unread, so a string still held would leak.
  SysFreeString(Detach());
  return &string_;
}

Text FromBstr(BSTR string) {
  return string ? Text{reinterpret_cast<const char16_t*>(string), SysStringLen(string)} : Text{};
}

ComVariant& ComVariant::operator=(ComVariant&& other) noexcept {
  std::swap<VARIANT>(*this, other);
  return *this;
}

}  // namespace tarvelo::win32
