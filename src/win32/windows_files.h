// The file system of Windows.
#pragma once

#include "runtime/system.h"

namespace tarvelo::win32 {

// Gives the FileSystem interface its Windows form; it keeps no state, so each call finds its file
// anew by path and leaves no handle open, and operations that fail throw an Error, while the two
// existence checks answer false.
class WindowsFiles final : public FileSystem {
 public:
  bool FileExists(TextView path) override;
  bool FolderExists(TextView path) override;
  void MakeFolder(TextView path) override;
  std::string ReadBytes(TextView path) override;
  void WriteBytes(TextView path, std::string_view bytes) override;
  void WriteNewFile(TextView path, std::string_view bytes) override;
  FileAttributes Attributes(TextView path) override;
  void SetAttributes(TextView path, FileAttributes attributes) override;
  void Rename(TextView from, TextView to) override;
  void Remove(TextView path) override;
};

}  // namespace tarvelo::win32
