// Replacing a file through a temporary file that nothing else can be using.
#include "runtime/file_replace.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "runtime/error.h"
#include "runtime/scope.h"

namespace tarvelo {
namespace {

// "~tv" and four characters: no longer than the name of any data file, so that the temporary
// fits wherever the file's own path does.
constexpr TextView kTemporaryPrefix = u"~tv";
constexpr TextView kDigits = u"0123456789abcdefghijklmnopqrstuvwxyz";
constexpr uint32_t kNames = 36 * 36 * 36 * 36;
// Stale files or other writers would have to hold this many names in a row.
constexpr int kTries = 64;

// A different name at each call. The first varies from one program to the next, so that two of
// them seldom try the same names.
Text NextTemporaryName() {
  static std::atomic<uint64_t> next{
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  uint64_t number = next.fetch_add(1) % kNames;
  Text name{kTemporaryPrefix};
  for (int digit = 0; digit < 4; ++digit, number /= 36) name += kDigits[number % 36];
  return name;
}

// A name that is taken, or held open by another program.
bool IsTaken(const Error& error) {
  return error.Number() == kFileAlreadyExists || error.Number() == kPermissionDenied;
}

// Writes the bytes to a new file beside `path` and gives its path.
Text WriteTemporary(FileSystem& files, TextView path, std::string_view bytes) {
  const size_t cut = path.rfind(u'\\');
  const TextView folder = cut == TextView::npos ? TextView{} : path.substr(0, cut);
  const TextView beside = cut == TextView::npos ? TextView{} : path.substr(0, cut + 1);
  for (int tries = 1;; ++tries) {
    Text temporary = beside + NextTemporaryName();
    const auto failure = CarryOn([&] { files.WriteNewFile(temporary, bytes); });
    if (!failure) return temporary;
    if (IsTaken(*failure) && tries < kTries) continue;
    // A write that failed half way leaves a file of our own; a taken name may be another's.
    if (!IsTaken(*failure)) CarryOn([&] { files.Remove(temporary); });
    throw failure->WithFile(Text{folder});
  }
}

}  // namespace

void ReplaceBytes(FileSystem& files, TextView path, std::string_view bytes) {
  const Text target{path};
  FileAttributes kept;
  if (files.FileExists(target)) {
    kept = files.Attributes(target);
    if (kept.read_only) throw Error(kPermissionDenied).WithFile(target);
  }
  const Text temporary = WriteTemporary(files, target, bytes);
  ScopeExit discard{[&] { files.Remove(temporary); }};
  try {
    if (kept.hidden || kept.system) files.SetAttributes(temporary, kept);
    files.Rename(temporary, target);
  } catch (...) {
    throw CurrentError().WithFile(target);
  }
  discard.Dismiss();
}

}  // namespace tarvelo
