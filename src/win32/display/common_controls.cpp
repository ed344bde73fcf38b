// The activation context made from the manifest among our resources.
#include "win32/display/common_controls.h"

#include <commctrl.h>

#include "win32/display/windowing.h"

namespace tarvelo::win32 {
namespace {

// See assets/resources.rc.in. The loader leaves manifests with numbers this high alone.
constexpr WORD kManifestResource = 100;

}  // namespace

CommonControls::InUse::InUse(const CommonControls& controls)
    : active_(controls.context_ != INVALID_HANDLE_VALUE &&
              ActivateActCtx(controls.context_, &cookie_)) {}

CommonControls::InUse::~InUse() {
  if (active_) DeactivateActCtx(0, cookie_);
}

CommonControls::CommonControls() {
  wchar_t path[MAX_PATH]{};
  GetModuleFileNameW(OwnModule(), path, MAX_PATH);
  const ACTCTXW source{
      .cbSize = sizeof source,
      .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
      .lpSource = path,
      .lpResourceName = MAKEINTRESOURCEW(kManifestResource),
      .hModule = OwnModule(),
  };
  context_ = CreateActCtxW(&source);

  // An import would be bound to the host's version, so the library is loaded by hand.
  const InUse in_use{*this};
  const FARPROC found = GetProcAddress(LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx");
  if (found == nullptr) return;
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  reinterpret_cast<decltype(&InitCommonControlsEx)>(reinterpret_cast<void (*)()>(found))(&classes);
}

// The library stays loaded: the window classes that it has registered outlive us.
CommonControls::~CommonControls() {
  if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

}  // namespace tarvelo::win32
