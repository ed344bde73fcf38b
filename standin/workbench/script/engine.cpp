// One VBScript engine.
#include "script/engine.h"

#include "automation/com_object.h"
#include "runtime/convert.h"
#include "win32/com_error.h"
#include "win32/dispatch_object.h"
#include "win32/wide.h"
#include "win32/windows_files.h"

namespace tarvelo::workbench {
namespace {

using win32::Check;
using win32::ComPtr;

// Hosts one VBScript engine through the Active Scripting interfaces; COM must be initialised on
// the thread beforehand. The constructor gives the engine its site, registers the global objects
// by name and starts it. RunFile then adds code, and Has and Call reach the procedures through the
// script's dispatch object. Site is the way back: the engine asks it for the globals, and it
// passes errors on to on_error.
constexpr auto kAlreadyReported = static_cast<HRESULT>(SCRIPT_E_REPORTED);

// A VBA module begins with Attribute lines, which VBScript does not know.
Text ReadSource(const Text& path) {
  Text source;
  if (CarryOn([&] { source = FromUtf8(win32::WindowsFiles().ReadBytes(path)); })) {
    throw Error(kFileNotFound, u"Cannot read " + path);
  }
  if (source.starts_with(u'\uFEFF')) source.erase(0, 1);
  std::vector<Text> lines = Split(ReplaceAll(source, kCrLf, u"\n"), u"\n");
  for (Text& line : lines) {
    // The line is emptied rather than removed, so line numbers in error reports still match the
    // file.
    if (line.starts_with(u"Attribute ")) line.clear();
  }
  return Join(lines, u"\n") + u"\n";
}

}  // namespace

class Engine::Site : public ComObject<IActiveScriptSite, IActiveScriptSiteWindow> {
 public:
  explicit Site(Engine& engine) : engine_(engine) {}

  STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo**) override {
    const auto found = engine_.settings_.globals.find(win32::FromWide(name));
    // Only the object pointer is on offer; a request that also wants type information is refused.
    if (found == engine_.settings_.globals.end() || wanted != SCRIPTINFO_IUNKNOWN) {
      return TYPE_E_ELEMENTNOTFOUND;
    }
    *item = engine_.exposer_.ToDispatch(found->second).Detach();
    return S_OK;
  }

  STDMETHODIMP OnScriptError(IActiveScriptError* report) override {
    EXCEPINFO exception{};
    report->GetExceptionInfo(&exception);
    DWORD file = 0;
    ULONG line = 0;
    LONG column = 0;
    report->GetSourcePosition(&file, &line, &column);
    // Building the message can throw, and a C++ exception must not leave through a COM call.
    CarryOn([&] {
      const Error error = win32::TakeException(exception);
      // The number is the one RunFile passed to ParseScriptText: the file's index in files_.
      const Text& path = engine_.files_.at(file);
      engine_.settings_.on_error(path.substr(path.find_last_of(u"\\/") + 1) + u":" +
                                 ToText(static_cast<int32_t>(line + 1)) + u": error " +
                                 ToText(error.Number()) + u": " + error.Description());
    });
    return S_OK;
  }

  STDMETHODIMP GetWindow(HWND* window) override {
    *window = engine_.settings_.window;
    return S_OK;
  }

  // Without an answer here the engine uses the system's default locale.
  STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
  STDMETHODIMP OnEnterScript() override { return S_OK; }
  STDMETHODIMP OnLeaveScript() override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

 private:
  Engine& engine_;
};

Engine::Engine(Exposer& exposer, Settings settings)
    : exposer_(exposer), settings_(std::move(settings)) {
  CLSID language{};
  Check(CLSIDFromProgID(L"VBScript", &language));
  Check(CoCreateInstance(language, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IActiveScript),
                         script_.OutVoid()));
  Check(script_->SetScriptSite(ComPtr<IActiveScriptSite>(new Site(*this)).Get()));
  Check(win32::Query<IActiveScriptParse>(script_.Get())->InitNew());
  // This registers names only; the engine fetches the object itself through GetItemInfo.
  for (const auto& [name, object] : settings_.globals) {
    Check(script_->AddNamedItem(win32::Wide(name), SCRIPTITEM_ISVISIBLE));
  }
  Check(script_->SetScriptState(SCRIPTSTATE_STARTED));
  Check(script_->GetScriptDispatch(nullptr, procedures_.Out()));
}

// Closing makes the engine let go of the site, whose reference to this object is about to become
// invalid.
Engine::~Engine() { script_->Close(); }

void Engine::RunFile(const Text& path) {
  const Text source = ReadSource(path);
  // The path goes in before parsing, because an error can arrive during the call below. Entries
  // stay, since procedures of earlier files can still fail later.
  files_.push_back(path);
  const HRESULT code =
      win32::Query<IActiveScriptParse>(script_.Get())
          ->ParseScriptText(win32::Wide(source), nullptr, nullptr, nullptr, files_.size() - 1, 0,
                            SCRIPTTEXT_ISVISIBLE, nullptr, nullptr);
  // OnScriptError has already passed this error on, so raising it would report it twice.
  if (code != kAlreadyReported) Check(code);
}

bool Engine::Has(TextView procedure) {
  Text name(procedure);
  LPOLESTR names[] = {win32::WideBuffer(name)};
  DISPID id = DISPID_UNKNOWN;
  return SUCCEEDED(procedures_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
}

Variant Engine::Call(TextView procedure, const std::vector<Variant>& arguments) {
  if (!Has(procedure)) throw Error(kApplicationError, u"There is no macro \"" + procedure + u"\"");
  try {
    return win32::DispatchObject(procedures_.Get(), exposer_).Get(ToUtf8(procedure), arguments);
  } catch (const Error& error) {
    if (error.Number() != kAlreadyReported) throw;
    // A macro that stopped on a reported error returns an empty value, like one that returns
    // nothing.
    return {};
  }
}

}  // namespace tarvelo::workbench
