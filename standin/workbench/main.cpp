// The workbench program. scripts/run.sh starts it; docs/workbench.md describes it.
#include "bench.h"
#include "paint/sheet_picture.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "script/workbench_object.h"
#include "win32/com_error.h"
#include "win32/registry.h"
#include "win32/wide.h"
#include "win32/windows_files.h"

namespace tarvelo::workbench {
namespace {

constexpr UINT kFailed = 1;

struct Options {
  // The library to register, and the macros that start it.
  Text library;
  Text companion;
  // Runs unattended, and then the program ends.
  Text script;
  // Takes the place of the user's documents folder. The settings then start empty too.
  Text documents;
  Text png;
  Text trace;
  // The major version of Excel that the spreadsheet plays: 8, 11 or 16.
  Text version = u"16";
  // Runs before the user takes over, with settings of its own.
  Text sample;
};

Options ReadOptions(std::span<wchar_t*> words) {
  const std::map<Text, Text Options::*> known = {
      {u"--library", &Options::library}, {u"--companion", &Options::companion},
      {u"--script", &Options::script},   {u"--documents", &Options::documents},
      {u"--png", &Options::png},         {u"--trace", &Options::trace},
      {u"--sample", &Options::sample},   {u"--version", &Options::version}};
  Options options;
  for (size_t index = 1; index < words.size(); index += 2) {
    const Text word = win32::FromWide(words[index]);
    if (!known.contains(word) || index + 1 == words.size()) {
      throw Error(kInvalidArgument, u"Unknown or incomplete option " + word);
    }
    options.*known.at(word) = win32::FromWide(words[index + 1]);
  }
  if (options.version != u"8" && options.version != u"11" && options.version != u"16") {
    throw Error(kInvalidArgument, u"Excel's version is 8, 11 or 16, not " + options.version);
  }
  return options;
}

void RegisterLibrary(const Text& path) {
  const HMODULE library = LoadLibraryW(win32::Wide(path));
  if (library == nullptr) throw Error(kFileNotFound, u"Cannot load " + path);
  const auto register_server = reinterpret_cast<HRESULT(WINAPI*)()>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "DllRegisterServer")));
  win32::Check(register_server != nullptr ? register_server() : E_NOINTERFACE);
  FreeLibrary(library);
}

// Gives this process alone an empty HKEY_CURRENT_USER, so the real user's data are never touched.
void BecomeNewUser() {
  const Text root = u"Software\\Tarvelo Workbench\\Script user";
  win32::RegistryKey::DeleteTree(HKEY_CURRENT_USER, root);
  win32::RegistryKey::Create(HKEY_CURRENT_USER, root);
  HKEY key = nullptr;
  win32::Check(HRESULT_FROM_WIN32(
      RegOpenKeyExW(HKEY_CURRENT_USER, win32::Wide(root), 0, KEY_ALL_ACCESS, &key)));
  win32::Check(HRESULT_FROM_WIN32(RegOverridePredefKey(HKEY_CURRENT_USER, key)));
}

void BecomeRealUser() { RegOverridePredefKey(HKEY_CURRENT_USER, nullptr); }

void SetDocumentsFolder(const Text& documents) {
  win32::RegistryKey::Create(
      HKEY_CURRENT_USER,
      u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders")
      .Write(u"Personal", documents);
}

// For where the add-in's own calls are still on the stack.
void Abort(TextView reason) {
  PrintError(reason);
  TerminateProcess(GetCurrentProcess(), kFailed);
}

void SaveResults(Bench& bench, const Options& options) {
  if (!options.trace.empty()) {
    std::string lines;
    for (const std::string& call : bench.Spreadsheet().Calls().Trace()) lines += call + '\n';
    win32::WindowsFiles().WriteBytes(options.trace, lines);
  }
  if (!options.png.empty()) SaveSheetAsPng(bench.Spreadsheet().ActiveSheet(), options.png);
}

void RunUnattended(Bench& bench, const Options& options) {
  if (!options.trace.empty()) bench.Spreadsheet().Calls().StartTrace();
  std::make_shared<WorkbenchObject>(bench, [&](TextView reason) {
    CarryOn([&] { SaveResults(bench, options); });
    bench.Withdraw();
    Abort(reason);
  })->Run(options.script);
  SaveResults(bench, options);
}

// Like Excel's, this loop does nothing for the add-in's windows.
void RunAttended(Bench& bench, const Options& options) {
  bench.Spreadsheet().Model().hooks.quit = [&bench] {
    PostMessageW(bench.MainWindow().Hwnd(), WM_CLOSE, 0, 0);
  };
  bench.StartAddIn();
  if (!options.sample.empty()) {
    BecomeNewUser();
    std::make_shared<WorkbenchObject>(bench, Abort)->Run(options.sample);
    BecomeRealUser();
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  bench.StopAddIn();
}

void Main(const Options& options) {
  win32::Check(OleInitialize(nullptr));
  if (!options.library.empty()) RegisterLibrary(options.library);
  if (!options.documents.empty()) {
    BecomeNewUser();
    SetDocumentsFolder(options.documents);
  }
  Bench bench(options.companion, ToInt32(options.version));
  const auto failure = CarryOn([&] {
    options.script.empty() ? RunAttended(bench, options) : RunUnattended(bench, options);
  });
  bench.Withdraw();
  if (failure) Abort(failure->Description());
  // The add-in holds on to the spreadsheet until it is unloaded, so the bench must last until then.
  ExitProcess(0);
}

}  // namespace
}  // namespace tarvelo::workbench

int wmain(int count, wchar_t** words) {
  using namespace tarvelo::workbench;
  const auto failure = tarvelo::CarryOn([&] { Main(ReadOptions({words, words + count})); });
  if (failure) PrintError(failure->Description());
  return kFailed;
}
