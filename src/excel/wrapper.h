// What all typed wrappers share: a reference to an Excel object, and calls to it by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/variant.h"

namespace tarvelo::excel {

// Copies refer to the same object, so even the setters are const. Any use of a wrapper that is
// unset, or that Excel answered with Nothing, fails with "no object".
class Wrapper {
 public:
  Wrapper() = default;
  explicit Wrapper(ObjectPtr object) : object_(std::move(object)) {}

  explicit operator bool() const { return object_ != nullptr; }
  const ObjectPtr& Automation() const { return object_; }
  // "Nothing" when unset.
  Text TypeName() const;

 protected:
  using ArgumentList = std::initializer_list<Variant>;

  Variant Get(std::string_view member, ArgumentList arguments = {}) const;
  void Call(std::string_view member, ArgumentList arguments = {}) const;
  void Put(std::string_view member, const Variant& value, ArgumentList arguments = {}) const;

  bool GetBool(std::string_view member) const;
  int32_t GetInt(std::string_view member) const;
  float GetSingle(std::string_view member) const;
  Text GetText(std::string_view member, ArgumentList arguments = {}) const;
  // Nothing when the cells or characters differ in the property.
  std::optional<int32_t> GetCommonInt(std::string_view member) const;

  template <class T>
  T GetObjectAs(std::string_view member, ArgumentList arguments = {}) const {
    return T{Get(member, arguments).AsObject()};
  }
  // An item of a collection, or null when Excel answers that it has none of that name. Any other
  // failure is handed on.
  ObjectPtr FindItem(TextView name) const;

 private:
  Object& Target() const;

  ObjectPtr object_;
};

}  // namespace tarvelo::excel
