// Every throw in the program, the standard library's too, passes through __cxa_throw.
#include "faults/stray_exceptions.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "runtime/error.h"

namespace {

std::vector<std::string> stray_types;

}  // namespace

std::vector<std::string> tarvelo::test::TakeStrayExceptions() {
  return std::exchange(stray_types, {});
}

void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const auto real_throw = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (*type != typeid(tarvelo::Error)) stray_types.emplace_back(type->name());
  real_throw(exception, type, destroy);
  std::abort();
}
