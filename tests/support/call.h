// Calls a public method as a macro would.
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "addin/methods.h"

namespace tarvelo::test {

// Call(session, "Func.MojiRange", u"a,b,", 1, finish). An argument that is a Variant variable
// receives what the method writes into that parameter.
template <class... Values>
Variant Call(Session& session, std::string_view method, Values&&... values) {
  std::array<Variant, sizeof...(Values)> variables{Variant(values)...};
  const ScopeExit write_back{[&] {
    [[maybe_unused]] auto receive = [next = variables.begin()](auto& value) mutable {
      if constexpr (std::is_same_v<decltype(value), Variant&>) value = *next;
      ++next;
    };
    (receive(values), ...);
  }};
  return automation::CallByName(session, FromUtf8(method), variables);
}

}  // namespace tarvelo::test
