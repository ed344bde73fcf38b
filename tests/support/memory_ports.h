// The settings store and the operating system, in memory.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "runtime/settings_store.h"
#include "runtime/system.h"

namespace tarvelo::test {

// Lists a section in the order of writing, as Windows does.
class MemorySettings : public SettingsStore {
 public:
  std::optional<Text> Read(TextView application, TextView section, TextView key) override;
  void Save(TextView application, TextView section, TextView key, TextView value) override;
  void DeleteSection(TextView application, TextView section) override;
  void DeleteApplication(TextView application) override;

  // Makes saving and deleting fail.
  bool read_only = false;

 private:
  std::vector<Setting> ListSection(TextView application, TextView section) override;
  void CheckWritable() const;

  // By "application\section\", in lower case.
  std::map<Text, std::vector<Setting>> sections_;
};

class MemoryFiles : public FileSystem {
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

  // These get past every obstacle: Put makes the folders too, and Peek gives "" for no file.
  void Put(TextView path, std::string_view bytes);
  void PutFolder(TextView path);
  std::string Peek(TextView path) const;
  // In lower case.
  std::vector<Text> Paths() const;

  // Obstacles. A read-only file can be neither written, replaced nor removed, and a folder can be
  // neither read nor written as a file. No path may be longer than Windows allows. A file's
  // attributes go with it when it is renamed, as on Windows.
  void SetUnreadable(TextView path, bool on = true);
  void SetReadOnly(TextView path, bool on = true);
  // Every write fails half way.
  bool disk_full = false;
  // The next new files find their names taken, as if another program had just made them.
  int64_t names_taken = 0;
  // When set, the change of that number from now on fails before it is made: 1 for the next write,
  // rename or removal.
  int64_t failing_change = 0;

 private:
  void CheckWritable(TextView path);
  void CheckChange();

  std::map<Text, std::string> files_;
  std::set<Text> folders_;
  std::set<Text> unreadable_;
  // Of files and of paths where no file is yet; none for the plain ones.
  std::map<Text, FileAttributes> attributes_;
};

// A text's UTF-16 code units as a file holds them, in either byte order.
std::string Utf16Bytes(TextView text, bool big_endian);

inline constexpr TextView kDocuments = u"C:\\Users\\山田\\Documents";
inline constexpr TextView kProgramFiles = u"C:\\Program Files";

class MemorySystem : public System {
 public:
  MemorySystem();

  FileSystem& Files() override { return files; }
  std::optional<Text> FolderPath(SpecialFolder folder) override { return folders.at(folder); }
  bool OpenWithShell(TextView target) override;
  void StartProgram(TextView path) override { started.emplace_back(path); }
  std::optional<Text> RegistryText(RegistryRoot root, TextView key, TextView name,
                                   TextView fallback) override;
  ObjectPtr RunningObject(TextView prog_id) override;
  // No hash at all: the secret, the salt and the rounds as one byte, joined.
  std::string SaltedHash(std::string_view secret, std::string_view salt, uint32_t rounds) override;
  Date Now() override { return now; }
  uint32_t TickCount() override { return ticks; }
  int32_t PlatformId() override { return platform; }
  bool HasPrinter() override { return has_printer; }
  void PlayBeep(Sound sound) override { beeps.push_back(sound); }

  // The surroundings, for a test to change.
  MemoryFiles files;
  std::map<SpecialFolder, std::optional<Text>> folders;
  // Root, key, value name.
  std::map<RegistryRoot, std::map<Text, std::map<Text, Text>>> registry;
  ObjectPtr running_excel;
  Date now = Date::FromYmd(2026, 12, 15);
  uint32_t ticks = 0;
  int32_t platform = 2;
  bool has_printer = false;

  // What has happened. The shell opens web and mail addresses, and the files that exist.
  std::vector<Text> opened;
  std::vector<Text> started;
  std::vector<Sound> beeps;
};

}  // namespace tarvelo::test
