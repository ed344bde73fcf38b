// The library's entries in the registry.
#include "win32/dll/registration.h"

#include "runtime/convert.h"
#include "win32/com_error.h"
#include "win32/dll/identity.h"
#include "win32/dll/server.h"
#include "win32/registry.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

constexpr bool kIs64Bits = sizeof(void*) == 8;

Text IdText(REFGUID id) {
  wchar_t text[39] = {};
  StringFromGUID2(id, text, ARRAYSIZE(text));
  return FromWide(text);
}

Text ClassKey(const PublicClass& type) { return u"CLSID\\" + IdText(ClassId(type)); }

void SetDefault(const Text& key, const Text& value) {
  RegistryKey::Create(HKEY_CLASSES_ROOT, key).Write(u"", value);
}

void RegisterClassOf(const PublicClass& type, const Text& library_path) {
  const Text key = ClassKey(type);
  const Text prog_id = ProgId(type);
  SetDefault(key, prog_id);
  SetDefault(key + u"\\InprocServer32", library_path);
  RegistryKey::Create(HKEY_CLASSES_ROOT, key + u"\\InprocServer32")
      .Write(u"ThreadingModel", u"Apartment");
  SetDefault(key + u"\\ProgID", prog_id);
  SetDefault(key + u"\\TypeLib", IdText(kLibraryId));
  SetDefault(key + u"\\Version", ToText(kMajorVersion) + u"." + ToText(kMinorVersion));
  SetDefault(prog_id, prog_id);
  SetDefault(prog_id + u"\\CLSID", IdText(ClassId(type)));
}

// Asked once this width's own key is gone, because a 32-bit Windows has only the one view.
bool OtherWidthHas(const PublicClass& type) {
  const REGSAM view = kIs64Bits ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
  return RegistryKey::Open(HKEY_CLASSES_ROOT, ClassKey(type), view).has_value();
}

}  // namespace

void Register() {
  Text path = LibraryPath();
  Check(RegisterTypeLib(OwnTypeLibrary().Get(), WideBuffer(path), nullptr));
  for (const PublicClass& type : automation::kClasses) RegisterClassOf(type, path);
}

void Unregister() {
  for (const PublicClass& type : automation::kClasses) {
    RegistryKey::DeleteTree(HKEY_CLASSES_ROOT, ClassKey(type));
    // Each width has class keys of its own, but the two share the ProgIDs.
    if (!OtherWidthHas(type)) RegistryKey::DeleteTree(HKEY_CLASSES_ROOT, ProgId(type));
  }
  // This fails when there is nothing to remove, with a code that does not say so.
  UnRegisterTypeLib(kLibraryId, kMajorVersion, kMinorVersion, LOCALE_NEUTRAL,
                    kIs64Bits ? SYS_WIN64 : SYS_WIN32);
}

}  // namespace tarvelo::win32
