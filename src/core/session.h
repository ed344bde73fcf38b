// Everything that lives as long as the add-in: its ports and the state its parts share.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "excel/application.h"
#include "runtime/settings_store.h"
#include "runtime/system.h"
#include "runtime/text.h"

namespace tarvelo {

namespace forms {
class Display;
}
struct Services;

// Values of NowMode that more than one subsystem knows.
inline constexpr TextView kModeMirrorOnly = u"WinMain";
inline constexpr TextView kModeArrowPage = u"矢印クリック";
inline constexpr TextView kModeStopDrawing = u"Delete_Now_Drawing_Line";

class Session {
 public:
  Session(SettingsStore& settings_port, System& system_port, forms::Display& display_port,
          Services& upward_calls);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // The session's one object of a type, made on first use: a form, or a subsystem's own state.
  // Its constructor takes the session, or nothing.
  template <class T>
  T& The() {
    if (T* known = Existing<T>()) return *known;
    T* made = nullptr;
    if constexpr (requires { new T(*this); }) {
      made = new T(*this);
    } else {
      made = new T();
    }
    Keep(typeid(T), Owned{made, [](void* object) { delete static_cast<T*>(object); }});
    return *made;
  }

  // The same object if it has been made, or null.
  template <class T>
  T* Existing() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  SettingsStore& settings;
  System& system;
  forms::Display& display;
  Services& services;

  // Unset before the start-up; using it then fails with "no object".
  excel::Application XlApp;
  // The context of the current call, and the answer of the phrase picker.
  Text NowMode;
  // The tab-style toolbar is in use, not the full display.
  bool ToolbarFormSel = false;
  // The toolbar guard: while it is set, the toolbar's handlers ignore their controls.
  bool ZokuseiLoading = false;
  // Connected lines keep their working days when they are moved.
  bool WorkDaysMode = false;
  // All saved data has been deleted, so the shut-down must store nothing.
  bool settings_were_reset = false;

  // The active sheet's history, as last opened.
  Text HistSheetName;
  Text SheetCodeName;
  int32_t HistLastRow = 0;
  bool CodeNameErrShown = false;

  // The line drawn last, and the history row of the line being replaced.
  Text LastLineName;
  Text LastLineAttr;
  int32_t EditRow = 0;

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;

  void* Find(const std::type_info& type) const;
  void Keep(const std::type_info& type, Owned object);

  std::vector<std::pair<const std::type_info*, Owned>> owned_;
};

// Sets the toolbar guard for a scope. The guard is a plain flag, so leaving always clears it.
class [[nodiscard]] ToolbarGuard {
 public:
  explicit ToolbarGuard(Session& session) : flag_(session.ZokuseiLoading) { flag_ = true; }
  ToolbarGuard(const ToolbarGuard&) = delete;
  ToolbarGuard& operator=(const ToolbarGuard&) = delete;
  ~ToolbarGuard() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace tarvelo
