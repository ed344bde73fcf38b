// The file system of Windows.
#include "win32/windows_files.h"

#include <windows.h>

#include <memory>
#include <optional>

#include "win32/com_error.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

// Carries out file operations with Windows calls and throws the system's error when one fails.
// Reading and writing go through OpenFileAt, whose File closes the handle on every way out.
// Questions about a path go through AttributesOf: the existence checks take its empty answer as a
// no, RequireAttributes as an error. The three flags in this mask are the ones that SetAttributes
// replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Temporaries in a caller's argument live until this returns, so their destructors cannot disturb
// the error code before it is read.
void Require(bool succeeded) {
  if (!succeeded) throw ErrorFromWindows(GetLastError());
}

File OpenFileAt(const Text& path, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file = CreateFileW(Wide(path), access, sharing, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure by this value and not by null, so the check must come before File
  // takes the handle and would try to close it.
  Require(file != INVALID_HANDLE_VALUE);
  return File{file, &CloseHandle};
}

void WriteAll(const File& file, std::string_view bytes) {
  // A write may take fewer bytes than offered, so what was taken is dropped from the front and the
  // rest offered again. Empty input skips the loop but is still flushed.
  while (!bytes.empty()) {
    DWORD count = 0;
    Require(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr));
    bytes.remove_prefix(count);
  }
  // The file may be about to take another's place, so it has to be on the disk first.
  Require(FlushFileBuffers(file.get()));
}

// Nothing when the path names neither a file nor a folder.
std::optional<DWORD> AttributesOf(const Text& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

DWORD RequireAttributes(const Text& path) {
  const auto attributes = AttributesOf(path);
  if (!attributes) throw ErrorFromWindows(GetLastError());
  return *attributes;
}

}  // namespace

bool WindowsFiles::FileExists(TextView path) {
  const auto attributes = AttributesOf(Text{path});
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFiles::FolderExists(TextView path) {
  // A missing path counts as 0, which lacks the folder bit.
  return AttributesOf(Text{path}).value_or(0) & FILE_ATTRIBUTE_DIRECTORY;
}

void WindowsFiles::MakeFolder(TextView path) {
  Require(CreateDirectoryW(Wide(Text{path}), nullptr));
}

std::string WindowsFiles::ReadBytes(TextView path) {
  const File file =
      OpenFileAt(Text{path}, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  std::string bytes;
  char block[16384];
  DWORD count = 0;
  // The end of a file is a successful read of no bytes. A file of 20000 bytes comes as 16384, 3616
  // and 0.
  do {
    Require(ReadFile(file.get(), block, sizeof block, &count, nullptr));
    bytes.append(block, count);
  } while (count > 0);
  return bytes;
}

void WindowsFiles::WriteBytes(TextView path, std::string_view bytes) {
  // CREATE_ALWAYS empties a file that is already there, and sharing of 0 keeps others out until
  // the handle closes.
  WriteAll(OpenFileAt(Text{path}, GENERIC_WRITE, 0, CREATE_ALWAYS), bytes);
}

void WindowsFiles::WriteNewFile(TextView path, std::string_view bytes) {
  // CREATE_NEW fails when the file exists, so nothing is ever overwritten here.
  WriteAll(OpenFileAt(Text{path}, GENERIC_WRITE, 0, CREATE_NEW), bytes);
}

FileAttributes WindowsFiles::Attributes(TextView path) {
  const DWORD attributes = RequireAttributes(Text{path});
  return {.read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0,
          .hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0,
          .system = (attributes & FILE_ATTRIBUTE_SYSTEM) != 0};
}

void WindowsFiles::SetAttributes(TextView path, FileAttributes attributes) {
  const Text file{path};
  // Other flags survive. A hidden file with the archive flag, 0x22, becomes 0x21 when only
  // read_only is asked for.
  DWORD wanted = RequireAttributes(file) & ~kKeptAttributes;
  if (attributes.read_only) wanted |= FILE_ATTRIBUTE_READONLY;
  if (attributes.hidden) wanted |= FILE_ATTRIBUTE_HIDDEN;
  if (attributes.system) wanted |= FILE_ATTRIBUTE_SYSTEM;
  // FILE_ATTRIBUTE_NORMAL stands for no flags at all and is valid only by itself.
  Require(SetFileAttributesW(Wide(file), wanted == 0 ? FILE_ATTRIBUTE_NORMAL : wanted));
}

void WindowsFiles::Rename(TextView from, TextView to) {
  const Text target{to};
  // Windows refuses this by itself, but Wine does not.
  if (AttributesOf(target).value_or(0) & FILE_ATTRIBUTE_READONLY) throw Error(kPermissionDenied);
  // Without MOVEFILE_COPY_ALLOWED, a move of a file to another volume fails instead of turning
  // into a copy.
  Require(MoveFileExW(Wide(Text{from}), Wide(target),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

void WindowsFiles::Remove(TextView path) { Require(DeleteFileW(Wide(Text{path}))); }

}  // namespace tarvelo::win32
