// The public methods by name and dispatch id.
#pragma once

#include <span>

#include "win32/dll/identity.h"

namespace tarvelo::win32 {

// The first name is a method's, the others are its parameters'.
HRESULT FindIds(const PublicClass& type, std::span<const LPOLESTR> names, DISPID* ids) noexcept;

HRESULT InvokeById(const PublicClass& type, DISPID id, const DISPPARAMS& given, VARIANT* result,
                   EXCEPINFO* exception, UINT* faulty_argument) noexcept;

}  // namespace tarvelo::win32
