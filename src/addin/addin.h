// The add-in as a whole: one session, with its subsystems connected to one another.
#pragma once

#include "core/services.h"
#include "core/session.h"

namespace tarvelo {

// The ports must outlive it.
struct AddIn {
  AddIn(SettingsStore& settings, System& system, forms::Display& display);

  Services services;
  Session session;
};

}  // namespace tarvelo
