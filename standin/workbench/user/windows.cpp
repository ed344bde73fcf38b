// Finding this thread's windows and their controls from outside.
#include "user/windows.h"

#include "runtime/convert.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

// The terminator needs a place too; an atom's string has at most 255 characters, so it always
// fits.
constexpr int kLongestName = 256;

// `found` carries the address of the caller's vector through both enumerations. Returning TRUE
// keeps the enumeration going. A control whose parent is hidden counts as invisible too.
BOOL CALLBACK CollectVisible(HWND window, LPARAM found) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

// Names are kept as atoms, which do not keep their letter case.
bool HasName(HWND window, TextView wanted) {
  // Without the first test, an empty wanted text would match every window that has no name.
  return !wanted.empty() && EqualsIgnoreCase(NameOf(window), wanted);
}

bool IsFloating(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Changes the stacking order alone: the flags make the zeros for place and size ignored and leave
// the focus where it is.
void Restack(HWND window, HWND place) {
  SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// For "Edit#2" the class is "Edit" and the count starts at 2; the first Edit lowers it to 1, the
// second to 0 and is returned. "Edit#0" finds nothing, because the count goes straight to -1.
HWND FindByClass(const std::vector<HWND>& controls, TextView wanted) {
  const size_t mark = wanted.find(u'#');
  if (mark == TextView::npos) return nullptr;
  auto number = static_cast<int>(Val(wanted.substr(mark + 1)));
  for (HWND control : controls) {
    // The count must stand after the class test, so that controls of other classes do not use it
    // up.
    if (HasClass(control, wanted.substr(0, mark)) && --number == 0) return control;
  }
  return nullptr;
}

}  // namespace

Text CaptionOf(HWND window) {
  // One character more than the length, for the terminator that GetWindowTextW writes. The resize
  // to the copied length then drops it.
  Text caption(GetWindowTextLengthW(window) + 1, u'\0');
  caption.resize(
      GetWindowTextW(window, win32::WideBuffer(caption), static_cast<int>(caption.size())));
  return caption;
}

Text ClassOf(HWND window) {
  wchar_t name[kLongestName] = {};
  GetClassNameW(window, name, kLongestName);
  return win32::FromWide(name);
}

bool HasClass(HWND window, TextView name) { return EqualsIgnoreCase(ClassOf(window), name); }

bool IsSystemDialog(HWND window) { return HasClass(window, u"#32770"); }

Text NameOf(HWND window) {
  // The property holds an atom in place of a handle. A window without the property gives 0, and
  // the name stays empty.
  const auto atom =
      static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(window, L"Tarvelo.Name")));
  wchar_t name[kLongestName] = {};
  if (atom != 0) GlobalGetAtomNameW(atom, name, kLongestName);
  return win32::FromWide(name);
}

Text WithoutMnemonic(TextView caption) {
  constexpr size_t kBracketedLength = 4;
  Text plain(caption);
  // In "はい(&Y)" the bracket is found at 2 and four characters go, which leaves "はい".
  if (const size_t at = plain.find(u"(&"); at != Text::npos) plain.erase(at, kBracketedLength);
  std::erase(plain, u'&');
  return Trim(plain);
}

bool CaptionMatches(TextView caption, TextView wanted) {
  // The part before the star is compared with the raw caption, so "Sa*" does not match "&Save". A
  // lone "*" matches every caption.
  if (wanted.ends_with(u'*')) return caption.starts_with(wanted.substr(0, wanted.size() - 1));
  return caption == wanted || WithoutMnemonic(caption) == wanted;
}

bool IsCalled(HWND window, TextView wanted) {
  return HasName(window, wanted) || CaptionMatches(CaptionOf(window), wanted);
}

std::vector<HWND> OpenWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&windows));
  std::erase_if(windows, [](HWND window) {
    return HasClass(window, u"tooltips_class32") || HasClass(window, u"ComboLBox");
  });
  return windows;
}

std::vector<HWND> ControlsOf(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(window, CollectVisible, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

HWND FindControl(HWND window, TextView wanted) {
  // Names are tried on all controls before any caption is, so a name further down wins over an
  // equal caption above it.
  const std::vector<HWND> controls = ControlsOf(window);
  for (HWND control : controls) {
    if (HasName(control, wanted)) return control;
  }
  for (HWND control : controls) {
    if (CaptionMatches(CaptionOf(control), wanted)) return control;
  }
  return FindByClass(controls, wanted);
}

Text MessageOf(HWND dialog) {
  Text message;
  for (HWND control : ControlsOf(dialog)) {
    // SS_ICON is a value of the type field and not a flag: it is 3, which shares its bits with
    // SS_CENTER (1) and SS_RIGHT (2). Hence the mask.
    const bool is_icon = (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (HasClass(control, u"Static") && !is_icon) message += CaptionOf(control);
  }
  return message;
}

RECT ScreenBounds(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return bounds;
}

POINT CentreOf(const RECT& area) {
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

POINT ToScreen(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

void RaiseFloatingWindows() {
  // The walk goes from front to back over the whole desktop, and each find is put at the head of
  // the list. Raising them in list order handles the frontmost last, so they keep their order
  // among themselves.
  std::vector<HWND> back_to_front;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window) && IsFloating(window)) {
      back_to_front.insert(back_to_front.begin(), window);
    }
  }
  for (HWND window : back_to_front) {
    Restack(window, HWND_NOTOPMOST);
    Restack(window, HWND_TOPMOST);
  }
}

// The old state has to be read before Restack makes the window topmost; the destructor relies on
// it to leave a window alone that was floating already.
Uncovered::Uncovered(HWND window) : window_(window), was_topmost_(IsFloating(window)) {
  Restack(window_, HWND_TOPMOST);
}

Uncovered::~Uncovered() {
  if (!was_topmost_) Restack(window_, HWND_NOTOPMOST);
}

}  // namespace tarvelo::workbench
