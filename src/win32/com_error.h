// Errors on their way into and out of COM and Windows.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "runtime/error.h"

namespace tarvelo::win32 {

// A code with an automation number of its own gets that number; any other keeps its value.
Error ErrorFromHResult(HRESULT code);
// For a code of GetLastError or the registry.
Error ErrorFromWindows(DWORD code);
// Throws the error of a failure code.
void Check(HRESULT code);
// The error that a failed Invoke describes. Frees the description's strings.
Error TakeException(EXCEPINFO& exception);

// The code from which a macro or script reads the error's number back.
HRESULT ToHResult(const Error& error);
// What Invoke returns for an error. The caller may have passed no EXCEPINFO.
HRESULT ReportException(const Error& error, const wchar_t* source, EXCEPINFO* exception) noexcept;

}  // namespace tarvelo::win32
