// Lets an ordinary function stand behind a public method.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/scope.h"

namespace tarvelo {
class Session;
}

namespace tarvelo::automation {

struct Argument {
  Variant value = Missing{};
  // The method has left a new value here, which belongs in the caller's variable.
  bool written = false;
};

namespace detail {

// An argument in the type that the handler declares for it.
template <class T>
struct Slot {
  explicit Slot(const Argument& argument) {
    if constexpr (std::is_same_v<T, int32_t>) {
      value = ToInt32(argument.value);
    } else if constexpr (std::is_same_v<T, float>) {
      value = ToSingle(argument.value);
    } else if constexpr (std::is_same_v<T, Text>) {
      value = ToText(argument.value);
    } else {
      value = argument.value;
    }
  }
  void WriteBack(Argument&) const {}
  T value;
};

template <>
struct Slot<TextView> : Slot<Text> {
  using Slot<Text>::Slot;
};

template <class T>
struct Slot<const T&> : Slot<T> {
  using Slot<T>::Slot;
};

template <class T>
struct Slot<T&> : Slot<T> {
  using Slot<T>::Slot;
  void WriteBack(Argument& argument) const {
    if (argument.value != Variant(this->value)) argument = {this->value, true};
  }
};

template <class T>
struct Slot<std::optional<T>&> {
  explicit Slot(const Argument&) {}
  void WriteBack(Argument& argument) const {
    if (value) argument = {*value, true};
  }
  std::optional<T> value;
};

template <class Result, class... Parameters, size_t... kAt>
Variant Apply(Result (*function)(Session&, Parameters...), Session& session,
              std::span<Argument> arguments, std::index_sequence<kAt...>) {
  if (arguments.size() != sizeof...(Parameters)) throw Error(kInternalError);
  [[maybe_unused]] std::tuple<Slot<Parameters>...> slots{arguments[kAt]...};
  const ScopeExit write_back{[&] { (std::get<kAt>(slots).WriteBack(arguments[kAt]), ...); }};
  if constexpr (std::is_void_v<Result>) {
    function(session, std::get<kAt>(slots).value...);
    return Empty{};
  } else {
    return function(session, std::get<kAt>(slots).value...);
  }
}

}  // namespace detail

using Handler = std::function<Variant(Session&, std::span<Argument>)>;

inline Handler ToHandler(Handler handler) { return handler; }

// The function takes the session and then the method's parameters: int32_t, float, TextView or
// Variant, by value or constant reference. A `T&` is in and out, a `std::optional<T>&` is out only,
// and both reach the caller even if the function then fails. It returns nothing or a value.
template <class Result, class... Parameters>
Handler ToHandler(Result (*function)(Session&, Parameters...)) {
  return [function](Session& session, std::span<Argument> arguments) {
    return detail::Apply(function, session, arguments, std::index_sequence_for<Parameters...>{});
  };
}

// The same for a lambda without captures.
template <class Lambda>
requires std::is_empty_v<Lambda> Handler ToHandler(Lambda lambda) { return ToHandler(+lambda); }

}  // namespace tarvelo::automation
