// Keys of the registry and their text values.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace tarvelo::win32 {

// Failures are thrown as Error. The empty name is a key's default value.
class RegistryKey {
 public:
  // For reading; nothing when there is no such key. `view` may choose the other width's registry.
  static std::optional<RegistryKey> Open(HKEY root, const Text& path, REGSAM view = 0);
  // For writing; makes whatever is missing of the path.
  static RegistryKey Create(HKEY root, const Text& path);
  // Deletes a key with all that it holds, if it is there.
  static void DeleteTree(HKEY root, const Text& path);

  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  ~RegistryKey();

  // Up to the first NUL; nothing when the value is missing or is not a text.
  std::optional<Text> Read(const Text& name) const;
  void Write(const Text& name, const Text& value) const;
  std::vector<Text> ValueNames() const;

 private:
  explicit RegistryKey(HKEY key) : key_(key) {}

  HKEY key_;
};

}  // namespace tarvelo::win32
