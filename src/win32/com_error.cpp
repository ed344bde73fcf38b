// Errors on their way into and out of COM and Windows.
#include "win32/com_error.h"

#include "runtime/convert.h"
#include "win32/com.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// Translates failures between COM or Windows codes and the numbers of Error. An incoming code is
// looked up in a table; a Windows code found in neither place keeps its HRESULT form as number and
// gets the system's text. Outgoing numbers are packed into FACILITY_CONTROL, which
// ErrorFromHResult unpacks again, so a number survives the round trip.
template <class Code>
struct Numbered {
  Code code;
  int32_t number;
};

constexpr Numbered<HRESULT> kComErrors[] = {
    {E_INVALIDARG, kInvalidArgument},
    {E_OUTOFMEMORY, kOutOfMemory},
    {DISP_E_OVERFLOW, kOverflow},
    {DISP_E_BADINDEX, kSubscriptOutOfRange},
    {DISP_E_DIVBYZERO, kDivisionByZero},
    {DISP_E_TYPEMISMATCH, kTypeMismatch},
    {DISP_E_UNKNOWNNAME, kUnknownMember},
    {DISP_E_MEMBERNOTFOUND, kUnknownMember},
    {DISP_E_PARAMNOTOPTIONAL, kArgumentNotOptional},
    {DISP_E_BADPARAMCOUNT, kWrongArgumentCount},
};

constexpr Numbered<DWORD> kWindowsErrors[] = {
    {ERROR_FILE_NOT_FOUND, kFileNotFound},     {ERROR_PATH_NOT_FOUND, kPathNotFound},
    {ERROR_ACCESS_DENIED, kPermissionDenied},  {ERROR_SHARING_VIOLATION, kPermissionDenied},
    {ERROR_LOCK_VIOLATION, kPermissionDenied}, {ERROR_ALREADY_EXISTS, kFileAccessError},
    {ERROR_FILE_EXISTS, kFileAlreadyExists},
};

Text SystemMessage(HRESULT code) {
  wchar_t message[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 static_cast<DWORD>(code), 0, message, ARRAYSIZE(message), nullptr);
  // The buffer starts zeroed, so a failed lookup leaves the text empty and the code itself is
  // shown in hex.
  const Text text = ReplaceAll(FromWide(message), kCrLf, u"");
  return text.empty() ? u"オートメーション エラーです。(" + ToHex(code) + u")" : text;
}

}  // namespace

Error ErrorFromHResult(HRESULT code) {
  // Such a code carries the number in its low 16 bits: 0x800A000D gives 13.
  if (HRESULT_FACILITY(code) == FACILITY_CONTROL) return Error(HRESULT_CODE(code));
  for (const auto& known : kComErrors) {
    if (known.code == code) return Error(known.number);
  }
  return Error(code, SystemMessage(code));
}

Error ErrorFromWindows(DWORD code) {
  for (const auto& known : kWindowsErrors) {
    if (known.code == code) return Error(known.number);
  }
  // This gives the COM table its turn: ERROR_OUTOFMEMORY (14) becomes 0x8007000E, which is
  // E_OUTOFMEMORY.
  return ErrorFromHResult(HRESULT_FROM_WIN32(code));
}

void Check(HRESULT code) {
  if (FAILED(code)) throw ErrorFromHResult(code);
}

Error TakeException(EXCEPINFO& exception) {
  // The server may put off filling the structure, so this must run before any field is read.
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  const Error usual = exception.wCode != 0
                          ? Error(exception.wCode)
                          : ErrorFromHResult(exception.scode != 0 ? exception.scode : E_FAIL);
  // Copied before the strings are freed; clearing the structure afterwards leaves no stale
  // pointers behind.
  const Text description = FromBstr(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  exception = {};
  return description.empty() ? usual : Error(usual.Number(), description);
}

HRESULT ToHResult(const Error& error) {
  const int32_t number = error.Number();
  // A negative number already is a failure HRESULT. Zero is no error number, and one above 0xFFFF
  // would not fit the 16-bit code field.
  if (number < 0) return number;
  if (number == 0 || number > 0xFFFF) return E_FAIL;
  return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
}

HRESULT ReportException(const Error& error, const wchar_t* source, EXCEPINFO* exception) noexcept {
  // Without a structure to fill, the return value itself has to carry the number.
  if (!exception) return ToHResult(error);
  *exception = {};
  exception->scode = ToHResult(error);
  exception->bstrSource = SysAllocString(source);
  exception->bstrDescription = SysAllocString(Wide(error.Description()));
  return DISP_E_EXCEPTION;
}

}  // namespace tarvelo::win32
