// The in-memory ports, as strict as the real ones.
#include "support/memory_ports.h"

#include "runtime/error.h"

namespace tarvelo::test {
namespace {

Text Prefix(TextView name) {
  if (name.empty()) throw Error(kInvalidArgument);
  // The closing backslash keeps names apart that begin alike: deleting everything under "tool\"
  // leaves "toolbox\" alone.
  return ToLower(name) + u"\\";
}

TextView Parent(TextView path) {
  const size_t cut = path.rfind(u'\\');
  // A path without a backslash has the empty path as its parent, so walking up from "C:\a\b" gives
  // "C:\a", "C:" and then the root.
  return path.substr(0, cut == TextView::npos ? 0 : cut);
}

void Mark(std::set<Text>& marked, TextView path, bool on) {
  if (on) {
    marked.insert(ToLower(path));
  } else {
    marked.erase(ToLower(path));
  }
}

}  // namespace

std::optional<Text> MemorySettings::Read(TextView application, TextView section, TextView key) {
  // Looking up an unknown section adds an empty one, which reads and lists just as a section
  // without settings.
  for (const Setting& setting : sections_[Prefix(application) + Prefix(section)]) {
    if (EqualsIgnoreCase(setting.key, key)) return setting.value;
  }
  return std::nullopt;
}

void MemorySettings::Save(TextView application, TextView section, TextView key, TextView value) {
  CheckWritable();
  if (key.empty()) throw Error(kInvalidArgument);
  std::vector<Setting>& settings = sections_[Prefix(application) + Prefix(section)];
  for (Setting& setting : settings) {
    if (EqualsIgnoreCase(setting.key, key)) {
      // An existing setting keeps its place in the list and the spelling of its key, and only the
      // value changes.
      setting.value = value;
      return;
    }
  }
  settings.push_back({Text(key), Text(value)});
}

void MemorySettings::DeleteSection(TextView application, TextView section) {
  CheckWritable();
  sections_.erase(Prefix(application) + Prefix(section));
}

void MemorySettings::DeleteApplication(TextView application) {
  CheckWritable();
  std::erase_if(sections_,
                [&](const auto& entry) { return entry.first.starts_with(Prefix(application)); });
}

std::vector<Setting> MemorySettings::ListSection(TextView application, TextView section) {
  return sections_[Prefix(application) + Prefix(section)];
}

void MemorySettings::CheckWritable() const {
  if (read_only) throw Error(kPermissionDenied);
}

std::string Utf16Bytes(TextView text, bool big_endian) {
  std::string bytes;
  for (const char16_t unit : text) {
    // Each unit is split by itself, surrogates included, and no byte order mark is added. The
    // letter A, 0x0041, gives 00 41 in big-endian order and 41 00 in little-endian order.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

bool MemoryFiles::FileExists(TextView path) { return files_.contains(ToLower(path)); }

// The empty path is the root of the current drive.
bool MemoryFiles::FolderExists(TextView path) {
  return path.empty() || folders_.contains(ToLower(path));
}

void MemoryFiles::MakeFolder(TextView path) {
  // Makes one level only, so a caller must create the parents first, from the top down.
  if (!FolderExists(Parent(path))) throw Error(kPathNotFound);
  if (FolderExists(path) || FileExists(path)) throw Error(kFileAccessError);
  folders_.insert(ToLower(path));
}

std::string MemoryFiles::ReadBytes(TextView path) {
  if (folders_.contains(ToLower(path))) throw Error(kPermissionDenied);
  // As on Windows, the error tells a missing file in an existing folder from a missing folder.
  if (!FileExists(path)) throw Error(FolderExists(Parent(path)) ? kFileNotFound : kPathNotFound);
  if (unreadable_.contains(ToLower(path))) throw Error(kPermissionDenied);
  return Peek(path);
}

void MemoryFiles::WriteBytes(TextView path, std::string_view bytes) {
  CheckWritable(path);
  // A full disk still replaces the old content: of 5 bytes the first 2 are stored before the
  // error. A write refused by CheckWritable, in contrast, leaves the file as it was.
  files_[ToLower(path)] = disk_full ? bytes.substr(0, bytes.size() / 2) : bytes;
  if (disk_full) throw Error(kFileAccessError);
}

void MemoryFiles::WriteNewFile(TextView path, std::string_view bytes) {
  // A name that really exists is refused first, so it uses up neither `names_taken` nor
  // `failing_change`.
  if (FileExists(path) || folders_.contains(ToLower(path))) throw Error(kFileAlreadyExists);
  if (names_taken > 0) {
    --names_taken;
    throw Error(kFileAlreadyExists);
  }
  WriteBytes(path, bytes);
}

FileAttributes MemoryFiles::Attributes(TextView path) {
  if (!FileExists(path)) throw Error(kFileNotFound);
  const auto marks = attributes_.find(ToLower(path));
  return marks == attributes_.end() ? FileAttributes{} : marks->second;
}

void MemoryFiles::SetAttributes(TextView path, FileAttributes attributes) {
  if (!FileExists(path)) throw Error(kFileNotFound);
  // Counts as a change but skips CheckWritable, as otherwise a read-only mark could never be taken
  // off again.
  CheckChange();
  attributes_[ToLower(path)] = attributes;
}

void MemoryFiles::Rename(TextView from, TextView to) {
  if (!FileExists(from)) throw Error(kFileNotFound);
  // Only the target is checked. An existing file there is replaced unless it is read-only.
  CheckWritable(to);
  files_[ToLower(to)] = files_.extract(ToLower(from)).mapped();
  // The marks are taken out before the target's are erased, so a rename that changes only the case
  // keeps them. The erasing matters when a plain file replaces a marked one, whose attributes it
  // must not inherit.
  auto marks = attributes_.extract(ToLower(from));
  attributes_.erase(ToLower(to));
  if (marks) attributes_[ToLower(to)] = marks.mapped();
}

void MemoryFiles::Remove(TextView path) {
  if (!FileExists(path)) throw Error(kFileNotFound);
  CheckWritable(path);
  files_.erase(ToLower(path));
  // Otherwise a new file of the same name would start with the old attributes.
  attributes_.erase(ToLower(path));
}

void MemoryFiles::Put(TextView path, std::string_view bytes) {
  PutFolder(Parent(path));
  files_[ToLower(path)] = bytes;
}

void MemoryFiles::PutFolder(TextView path) {
  // Adds the folder and all its parents, so that the parent checks elsewhere hold for whatever is
  // put below it.
  for (; !path.empty(); path = Parent(path)) folders_.insert(ToLower(path));
}

std::string MemoryFiles::Peek(TextView path) const {
  const auto file = files_.find(ToLower(path));
  return file == files_.end() ? std::string{} : file->second;
}

std::vector<Text> MemoryFiles::Paths() const {
  std::vector<Text> paths;
  paths.reserve(files_.size());
  for (const auto& [path, bytes] : files_) paths.push_back(path);
  return paths;
}

void MemoryFiles::SetUnreadable(TextView path, bool on) { Mark(unreadable_, path, on); }
void MemoryFiles::SetReadOnly(TextView path, bool on) { attributes_[ToLower(path)].read_only = on; }

void MemoryFiles::CheckChange() {
  // With 2, the first change lowers the count to 1 and goes through, and the second lowers it to 0
  // and fails. At 0 the countdown is off, so just one change fails.
  if (failing_change > 0 && --failing_change == 0) throw Error(kFileAccessError);
}

void MemoryFiles::CheckWritable(TextView path) {
  // Counted before the other checks, so a change that is refused for another reason uses up a step
  // too.
  CheckChange();
  // Windows' limit for a path without the long-path prefix, its final null aside.
  constexpr size_t kLongestPath = 259;
  if (path.size() > kLongestPath) throw Error(kPathNotFound);
  const Text parent = ToLower(Parent(path));
  if (!parent.empty() && !folders_.contains(parent)) throw Error(kPathNotFound);
  // Windows refuses to open or replace a folder as a file.
  const auto marks = attributes_.find(ToLower(path));
  if ((marks != attributes_.end() && marks->second.read_only) || folders_.contains(ToLower(path))) {
    throw Error(kPermissionDenied);
  }
}

MemorySystem::MemorySystem()
    : folders{{SpecialFolder::kDocuments, Text(kDocuments)},
              {SpecialFolder::kProgramFiles, Text(kProgramFiles)}} {
  files.PutFolder(kDocuments);
  files.PutFolder(kProgramFiles);
}

bool MemorySystem::OpenWithShell(TextView target) {
  // An address is opened without any check that it exists, while a path must name a file in
  // `files`. A refused target is not recorded in `opened`.
  const bool is_address = Contains(target, u"://") || target.starts_with(u"mailto:");
  if (!is_address && !files.FileExists(target)) return false;
  opened.emplace_back(target);
  return true;
}

std::string MemorySystem::SaltedHash(std::string_view secret, std::string_view salt,
                                     uint32_t rounds) {
  // Only the low byte of the rounds is kept, so 1000 rounds add the byte 232.
  return std::string(secret).append(salt) + static_cast<char>(rounds);
}

std::optional<Text> MemorySystem::RegistryText(RegistryRoot root, TextView key, TextView name,
                                               TextView fallback) {
  const auto values = registry[root].find(Text(key));
  // A missing key gives no value at all, whereas a key that exists without this value gives the
  // fallback. Keys and names must match in case here.
  if (values == registry[root].end()) return std::nullopt;
  const auto value = values->second.find(Text(name));
  return value == values->second.end() ? Text(fallback) : value->second;
}

ObjectPtr MemorySystem::RunningObject(TextView prog_id) {
  // A test has to set `running_excel` first. Until then it is null, and the call fails as if no
  // Excel were running.
  if (prog_id != u"Excel.Application" || !running_excel) throw Error(kCannotCreateObject);
  return running_excel;
}

}  // namespace tarvelo::test
