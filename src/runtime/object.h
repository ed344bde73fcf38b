// An automation object, reached by the names of its members.
#pragma once

#include <span>
#include <string_view>

#include "runtime/variant.h"

namespace tarvelo {

// Arguments in their written order; Missing stands for one that is skipped.
using Arguments = std::span<const Variant>;

// Member names are ASCII and match in any letter case. The empty name is the default member.
// Failures are thrown as Error.
class Object {
 public:
  virtual ~Object() = default;

  // Reads a property or calls a method.
  virtual Variant Get(std::string_view member, Arguments arguments) = 0;
  virtual void Put(std::string_view member, Arguments arguments, const Variant& value) = 0;
  // The class name, such as "Range" or "GroupObject".
  virtual Text TypeName() = 0;
};

}  // namespace tarvelo
