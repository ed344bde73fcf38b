// The forms that the form viewer can open.
#pragma once

#include <span>

#include "core/session.h"

namespace tarvelo::test {

struct ViewableForm {
  TextView name;
  // Prepares whatever the form needs and shows it, modally or not.
  void (*open)(Session& session);
};

std::span<const ViewableForm> ViewableForms();

}  // namespace tarvelo::test
