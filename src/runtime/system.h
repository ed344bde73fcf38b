// The ports to the operating system: its files, and everything else but windows and settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/variant.h"

namespace tarvelo {

// What a replace keeps of the file it replaces.
struct FileAttributes {
  bool read_only = false;
  bool hidden = false;
  bool system = false;

  bool operator==(const FileAttributes&) const = default;
};

// Paths are Windows paths and match in any letter case. Failures are thrown as Error.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool FileExists(TextView path) = 0;
  virtual bool FolderExists(TextView path) = 0;
  // The parent must exist.
  virtual void MakeFolder(TextView path) = 0;
  virtual std::string ReadBytes(TextView path) = 0;
  // Creates or overwrites in place; see runtime/file_replace.h for replacing a file safely.
  virtual void WriteBytes(TextView path, std::string_view bytes) = 0;
  // Creates a file, or fails with kFileAlreadyExists when the name is taken by anything.
  virtual void WriteNewFile(TextView path, std::string_view bytes) = 0;
  // Of a file that exists.
  virtual FileAttributes Attributes(TextView path) = 0;
  virtual void SetAttributes(TextView path, FileAttributes attributes) = 0;
  // Takes the place of any file at `to`, unless that one is read-only or in use. The file keeps
  // its own attributes.
  virtual void Rename(TextView from, TextView to) = 0;
  virtual void Remove(TextView path) = 0;
};

enum class SpecialFolder { kDocuments, kProgramFiles };
enum class RegistryRoot { kCurrentUser, kLocalMachine };
enum class Sound { kHand, kQuestion, kExclamation, kAsterisk, kSpeaker, kPlain };

class System {
 public:
  virtual ~System() = default;

  virtual FileSystem& Files() = 0;
  // Empty when Windows cannot name the folder; nothing when the library that knows is missing.
  virtual std::optional<Text> FolderPath(SpecialFolder folder) = 0;

  // Opens a document or address as a double click would. Says whether that worked.
  virtual bool OpenWithShell(TextView target) = 0;
  // Starts the program at a full path and does not wait for it.
  virtual void StartProgram(TextView path) = 0;
  // A text value: nothing when its key is missing, `fallback` when only the value is. Programs of
  // both widths see the same keys.
  virtual std::optional<Text> RegistryText(RegistryRoot root, TextView key, TextView name,
                                           TextView fallback) = 0;
  // The running instance of an automation class; fails when there is none.
  virtual ObjectPtr RunningObject(TextView prog_id) = 0;
  // The 32 bytes that PBKDF2 with HMAC-SHA-256 makes of a secret.
  virtual std::string SaltedHash(std::string_view secret, std::string_view salt,
                                 uint32_t rounds) = 0;

  // Local date and time.
  virtual Date Now() = 0;
  // Milliseconds since some moment; wraps around.
  virtual uint32_t TickCount() = 0;
  // 2 for the NT family.
  virtual int32_t PlatformId() = 0;
  virtual bool HasPrinter() = 0;
  virtual void PlayBeep(Sound sound) = 0;

  Date Today();
};

}  // namespace tarvelo
