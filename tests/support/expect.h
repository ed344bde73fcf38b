// Checks on errors, and readable values in failure messages.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/error.h"
#include "runtime/variant.h"

// GoogleTest would print each character's code.
template <>
class testing::internal::UniversalPrinter<tarvelo::Text> {
 public:
  static void Print(const tarvelo::Text& text, std::ostream* out) {
    *out << '"' << tarvelo::ToUtf8(text) << '"';
  }
};

namespace tarvelo {

void PrintTo(const Variant& value, std::ostream* out);
void PrintTo(Date date, std::ostream* out);

namespace test {

// The number of the error that the action fails with; 0 when it succeeds.
template <class Action>
int32_t ErrorOf(Action&& action) {
  const std::optional<Error> failure = CarryOn(action);
  return failure ? failure->Number() : 0;
}

}  // namespace test
}  // namespace tarvelo
