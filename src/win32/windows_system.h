// The System port on Windows.
#pragma once

#include "runtime/system.h"
#include "win32/windows_files.h"

namespace tarvelo::win32 {

// Answers the System interface with calls to Windows, COM and the registry. It owns the
// WindowsFiles that Files hands out by reference, so that reference must not outlive this object.
// Nothing else is kept between calls; each method asks Windows afresh.
class WindowsSystem final : public System {
 public:
  FileSystem& Files() override { return files_; }
  std::optional<Text> FolderPath(SpecialFolder folder) override;

  bool OpenWithShell(TextView target) override;
  void StartProgram(TextView path) override;
  std::optional<Text> RegistryText(RegistryRoot root, TextView key, TextView name,
                                   TextView fallback) override;
  ObjectPtr RunningObject(TextView prog_id) override;
  std::string SaltedHash(std::string_view secret, std::string_view salt, uint32_t rounds) override;

  Date Now() override;
  uint32_t TickCount() override;
  int32_t PlatformId() override;
  bool HasPrinter() override;
  void PlayBeep(Sound sound) override;

 private:
  WindowsFiles files_;
};

}  // namespace tarvelo::win32
