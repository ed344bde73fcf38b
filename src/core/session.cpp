// The session's keeping of its forms and private states.
#include "core/session.h"

namespace tarvelo {

Session::Session(SettingsStore& settings_port, System& system_port, forms::Display& display_port,
                 Services& upward_calls)
    : settings(settings_port), system(system_port), display(display_port), services(upward_calls) {}

Session::~Session() {
  // Newest first: an object may hold on to those that were there when it was made.
  while (!owned_.empty()) {
    const Owned last = std::move(owned_.back().second);
    owned_.pop_back();
  }
}

void* Session::Find(const std::type_info& type) const {
  for (const auto& [known, object] : owned_) {
    if (*known == type) return object.get();
  }
  return nullptr;
}

void Session::Keep(const std::type_info& type, Owned object) {
  owned_.emplace_back(&type, std::move(object));
}

}  // namespace tarvelo
