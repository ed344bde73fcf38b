// Text as the wide-character functions of Windows take and give it.
#pragma once

#include "runtime/text.h"

namespace tarvelo::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const Text& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The text's own storage, for a function to fill.
inline wchar_t* WideBuffer(Text& text) { return reinterpret_cast<wchar_t*>(text.data()); }

// Up to the first NUL; a null pointer is the empty text.
inline Text FromWide(const wchar_t* text) {
  return text ? Text{reinterpret_cast<const char16_t*>(text)} : Text{};
}

}  // namespace tarvelo::win32
