// The names and numbers by which COM knows the library. Installed macros depend on all of them.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "addin/signatures.h"

namespace tarvelo::win32 {

using automation::Method;
using automation::PublicClass;

inline constexpr WORD kMajorVersion = 1413;
inline constexpr WORD kMinorVersion = 1;

enum class IdKind : BYTE { kLibrary, kClass, kInterface, kSecondInterface };

constexpr GUID MakeId(IdKind kind, BYTE number) {
  return {0x85B0D0E9,
          0x4C8F,
          0x41EB,
          {0x8B, 0x76, 0x2E, 0x11, 0x8D, 0x3E, static_cast<BYTE>(kind), number}};
}

inline constexpr GUID kLibraryId = MakeId(IdKind::kLibrary, 0);

constexpr CLSID ClassId(const PublicClass& type) { return MakeId(IdKind::kClass, type.number); }

constexpr IID InterfaceId(const PublicClass& type) {
  return MakeId(IdKind::kInterface, type.number);
}

// Whether an identifier means the class's dual interface. Func's has two.
inline bool IsInterfaceOf(const PublicClass& type, REFIID id) {
  return id == InterfaceId(type) ||
         (type.name == u"Func" && id == MakeId(IdKind::kSecondInterface, type.number));
}

inline Text ProgId(const PublicClass& type) {
  return Text{automation::kLibraryName} + u"." + Text{type.name};
}

// The dispatch id of a class's first method; the others follow in order.
inline constexpr DISPID kFirstMethodId = 1;

constexpr VARTYPE ComType(automation::Type type) {
  switch (type) {
    case automation::kNone:
      return VT_EMPTY;
    case automation::kBoolean:
      return VT_BOOL;
    case automation::kLong:
      return VT_I4;
    case automation::kSingle:
      return VT_R4;
    case automation::kString:
      return VT_BSTR;
    case automation::kVariant:
      break;
  }
  return VT_VARIANT;
}

}  // namespace tarvelo::win32
