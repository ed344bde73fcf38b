// Giving things back on every way out of a scope.
#pragma once

#include <utility>

#include "runtime/error.h"

namespace tarvelo {

// Runs an action when the scope ends. A failure of the action is dropped, so that it can neither
// hide the error that is on its way out nor keep other guards from running.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) CarryOn(action_);
  }

  // For an action that undoes half-finished work, once the work is whole.
  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

}  // namespace tarvelo
