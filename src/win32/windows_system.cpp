// The System port on Windows.
#include "win32/windows_system.h"

#include <windows.h>

#include <bcrypt.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winspool.h>

#include "runtime/scope.h"
#include "win32/com_error.h"
#include "win32/dispatch_object.h"
#include "win32/host_excel.h"
#include "win32/registry.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// ShellExecute's results up to this one are error codes.
constexpr INT_PTR kLastShellError = 32;
constexpr UINT kSpeakerBeep = 0xFFFFFFFF;
constexpr double kSecondsPerDay = 86400;
// The length of a SHA-256 digest, and so of what SaltedHash returns.
constexpr size_t kHashBytes = 32;

// By its full path, so that a file of that name beside a workbook is never loaded instead.
HMODULE LoadSystemLibrary(TextView name) {
  wchar_t folder[MAX_PATH] = {};
  // Null here and a library that does not load look the same to the caller.
  if (GetSystemDirectoryW(folder, MAX_PATH) == 0) return nullptr;
  return LoadLibraryW(Wide(FromWide(folder) + u"\\" + Text{name}));
}

// The crypto functions take pointers to non-const even for input. SaltedHash also uses this for
// its output, which is sound only because `hash` is its own, non-const string.
PUCHAR AsBytes(std::string_view bytes) {
  return reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
}

void CheckCrypto(NTSTATUS status) {
  // These are NTSTATUS values and not the codes that ErrorFromWindows is given elsewhere, so every
  // failure becomes the one internal error.
  if (!BCRYPT_SUCCESS(status)) throw Error(kInternalError);
}

UINT BeepType(Sound sound) {
  switch (sound) {
    case Sound::kHand:
      return MB_ICONHAND;
    case Sound::kQuestion:
      return MB_ICONQUESTION;
    case Sound::kExclamation:
      return MB_ICONEXCLAMATION;
    case Sound::kAsterisk:
      return MB_ICONASTERISK;
    case Sound::kSpeaker:
      return kSpeakerBeep;
    case Sound::kPlain:
      break;
  }
  return MB_OK;
}

}  // namespace

std::optional<Text> WindowsSystem::FolderPath(SpecialFolder folder) {
  const HMODULE library = LoadSystemLibrary(u"shfolder.dll");
  if (!library) return std::nullopt;
  // Runs on every return below, after the path has been copied into the returned text.
  const ScopeExit unload{[library] { FreeLibrary(library); }};
  const auto get_folder_path = reinterpret_cast<decltype(&SHGetFolderPathW)>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "SHGetFolderPathW")));
  if (!get_folder_path) return std::nullopt;

  wchar_t path[MAX_PATH] = {};
  // Any folder other than the documents is taken to be the program files.
  const int id = folder == SpecialFolder::kDocuments ? CSIDL_PERSONAL : CSIDL_PROGRAM_FILES;
  get_folder_path(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
  return FromWide(path);
}

bool WindowsSystem::OpenWithShell(TextView target) {
  const HINSTANCE outcome = ShellExecuteW(GetDesktopWindow(), L"Open", Wide(Text{target}), nullptr,
                                          nullptr, SW_SHOWNORMAL);
  // The outcome is a number dressed as a handle. Failure is returned as false here, whereas
  // StartProgram throws.
  return reinterpret_cast<INT_PTR>(outcome) > kLastShellError;
}

void WindowsSystem::StartProgram(TextView path) {
  const Text program{path};
  // The quotes keep a path with spaces together as the program's first argument. The text must be
  // a writable copy, because CreateProcessW may change the command line in place.
  Text command_line = u"\"" + program + u"\"";
  STARTUPINFOW start{
      .cb = sizeof(STARTUPINFOW), .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(Wide(program), WideBuffer(command_line), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &start, &process)) {
    throw ErrorFromWindows(GetLastError());
  }
  // Closing the handles does not end the program. It runs on by itself, and keeping them would
  // only leak.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// There are three outcomes: nothing when the key is missing or reading fails, the fallback when
// the key is there but holds no text of that name, and otherwise the stored text.
std::optional<Text> WindowsSystem::RegistryText(RegistryRoot root, TextView key, TextView name,
                                                TextView fallback) {
  const HKEY hive = root == RegistryRoot::kCurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
  std::optional<Text> text;
  // A key that may not be read counts as missing.
  CarryOn([&] {
    // KEY_WOW64_64KEY makes a 32-bit process look into the 64-bit registry too.
    if (const auto values = RegistryKey::Open(hive, Text{key}, KEY_WOW64_64KEY)) {
      text = values->Read(Text{name}).value_or(Text{fallback});
    }
  });
  return text;
}

ObjectPtr WindowsSystem::RunningObject(TextView prog_id) {
  const bool is_excel = prog_id == kExcelProgId;
  if (is_excel) {
    if (ObjectPtr host = HostApplication()) return host;
    // This has to come before the table is asked below. An Excel with no workbook window cannot be
    // reached through HostApplication, but it can be found once it has registered.
    AnnounceHost();
  }
  CLSID class_id{};
  ComPtr<IUnknown> running;
  // An unknown name or an object that is not running leaves `running` null.
  if (SUCCEEDED(CLSIDFromProgID(Wide(Text{prog_id}), &class_id))) {
    GetActiveObject(class_id, nullptr, running.Out());
  }
  // The table names the Excel that was started first, which may be another than the one that has
  // loaded this library.
  if (is_excel && running && !IsOfThisThread(running.Get())) running.Reset();
  const auto dispatch = Query<IDispatch>(running.Get());
  if (!dispatch) throw Error(kCannotCreateObject);
  return ForeignObjects().FromDispatch(dispatch.Get());
}

// Derives 32 raw bytes by PBKDF2 over HMAC-SHA256. The same secret, salt and rounds always give
// the same bytes, so whoever wants to compare a hash later must keep the salt and the rounds with
// it.
std::string WindowsSystem::SaltedHash(std::string_view secret, std::string_view salt,
                                      uint32_t rounds) {
  BCRYPT_ALG_HANDLE hmac = nullptr;
  // PBKDF2 needs a provider opened for HMAC; a plain SHA-256 one is turned down.
  CheckCrypto(BCryptOpenAlgorithmProvider(&hmac, BCRYPT_SHA256_ALGORITHM, nullptr,
                                          BCRYPT_ALG_HANDLE_HMAC_FLAG));
  // Set up before the derivation, since CheckCrypto may throw and the provider must still be
  // closed.
  const ScopeExit close{[hmac] { BCryptCloseAlgorithmProvider(hmac, 0); }};
  std::string hash(kHashBytes, '\0');
  CheckCrypto(BCryptDeriveKeyPBKDF2(hmac, AsBytes(secret), static_cast<ULONG>(secret.size()),
                                    AsBytes(salt), static_cast<ULONG>(salt.size()), rounds,
                                    AsBytes(hash), kHashBytes, 0));
  return hash;
}

Date WindowsSystem::Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The time becomes a fraction of a day, without milliseconds: 18:00:00 is 64800 seconds and adds
  // 0.75 to the day's serial.
  const int seconds = (now.wHour * 60 + now.wMinute) * 60 + now.wSecond;
  return Date{Date::FromYmd(now.wYear, now.wMonth, now.wDay).serial + seconds / kSecondsPerDay};
}

// Milliseconds since Windows started, which wrap to 0 after about 49.7 days. Unsigned subtraction
// of two counts still gives the right span across one wrap.
uint32_t WindowsSystem::TickCount() { return GetTickCount(); }

int32_t WindowsSystem::PlatformId() {
  OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW)};
  GetVersionExW(&version);
  return static_cast<int32_t>(version.dwPlatformId);
}

// The room that the list would need tells whether it is empty. Level 4 asks no print server.
bool WindowsSystem::HasPrinter() {
  DWORD bytes = 0;
  DWORD count = 0;
  // With no buffer the call is expected to fail when there are printers. What counts is the size
  // it then asks for, so its result is not looked at.
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &bytes,
                &count);
  return bytes > 0;
}

void WindowsSystem::PlayBeep(Sound sound) { MessageBeep(BeepType(sound)); }

}  // namespace tarvelo::win32
