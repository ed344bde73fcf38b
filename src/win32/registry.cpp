// Keys of the registry and their text values.
#include "win32/registry.h"

#include "win32/com_error.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// Opens, creates, reads, lists and deletes registry keys, with each open handle held by a
// RegistryKey that closes it. CheckStatus throws on every failing status, while Found singles out
// a missing key or value, so Open, Read and DeleteTree treat absence as an ordinary answer. Open
// asks for the right to query and Create for the right to set, so one object serves either reading
// or writing.
constexpr DWORD kLongestValueName = 16383;

void CheckStatus(LSTATUS status) {
  if (status != ERROR_SUCCESS) throw ErrorFromWindows(status);
}

// Whether the thing asked for was there; any other failure is thrown.
bool Found(LSTATUS status) {
  if (status == ERROR_FILE_NOT_FOUND) return false;
  CheckStatus(status);
  return true;
}

}  // namespace

std::optional<RegistryKey> RegistryKey::Open(HKEY root, const Text& path, REGSAM view) {
  HKEY key = nullptr;
  if (!Found(RegOpenKeyExW(root, Wide(path), 0, KEY_QUERY_VALUE | view, &key))) return std::nullopt;
  return RegistryKey(key);
}

RegistryKey RegistryKey::Create(HKEY root, const Text& path) {
  HKEY key = nullptr;
  CheckStatus(RegCreateKeyExW(root, Wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                              nullptr, &key, nullptr));
  return RegistryKey(key);
}

void RegistryKey::DeleteTree(HKEY root, const Text& path) {
  Found(RegDeleteTreeW(root, Wide(path)));
}

RegistryKey::~RegistryKey() {
  // A key that was moved from holds null and has nothing to close.
  if (key_) RegCloseKey(key_);
}

std::optional<Text> RegistryKey::Read(const Text& name) const {
  Text buffer;
  DWORD type = REG_NONE;
  DWORD bytes = 64;
  LSTATUS status = ERROR_MORE_DATA;
  while (status == ERROR_MORE_DATA) {
    // The first round offers 64 bytes in a buffer of 33 units. The extra unit stays NUL, which
    // ends a value stored without its terminator. When the value is longer, the call puts the
    // needed size into `bytes` for the next round.
    buffer.assign(bytes / sizeof(char16_t) + 1, u'\0');
    status = RegQueryValueExW(key_, Wide(name), nullptr, &type,
                              reinterpret_cast<BYTE*>(buffer.data()), &bytes);
  }
  if (!Found(status) || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  return FromWide(Wide(buffer));
}

void RegistryKey::Write(const Text& name, const Text& value) const {
  // The size is in bytes and includes the NUL: "ab" takes 6.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(char16_t));
  CheckStatus(RegSetValueExW(key_, Wide(name), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(value.c_str()), bytes));
}

std::vector<Text> RegistryKey::ValueNames() const {
  std::vector<Text> names;
  Text buffer(kLongestValueName + 1, u'\0');
  for (DWORD index = 0;; ++index) {
    // The call overwrites the length with that of the name, so each round must state the full
    // capacity again.
    auto length = static_cast<DWORD>(buffer.size());
    const LSTATUS status =
        RegEnumValueW(key_, index, WideBuffer(buffer), &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) return names;
    CheckStatus(status);
    names.push_back(buffer.substr(0, length));
  }
}

}  // namespace tarvelo::win32
