// An object for scripts, made of a table of functions.
#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "runtime/object.h"

namespace tarvelo::workbench {

// The arguments of one call. Asking for one that was not given is an error.
class Call {
 public:
  explicit Call(Arguments arguments) : arguments_(arguments) {}

  Arguments All() const { return arguments_; }
  bool Has(size_t index) const;
  const Variant& At(size_t index) const;
  Text TextAt(size_t index) const;
  int IntAt(size_t index) const;
  // VK_CONTROL for "Ctrl", VK_SHIFT for "Shift", 0 if the argument is left out.
  int HeldKeyAt(size_t index) const;

 private:
  Arguments arguments_;
};

class ScriptObject : public Object {
 public:
  explicit ScriptObject(Text class_name) : class_name_(std::move(class_name)) {}

  Variant Get(std::string_view member, Arguments arguments) override;
  void Put(std::string_view member, Arguments arguments, const Variant& value) override;
  Text TypeName() override { return class_name_; }

 protected:
  // The function takes a Call, and may return a value.
  template <class Function>
  void Define(TextView name, Function function) {
    members_[ToLower(name)] = [function](Call call) -> Variant {
      if constexpr (std::is_void_v<decltype(function(call))>) {
        function(call);
        return {};
      } else {
        return function(call);
      }
    };
  }

 private:
  Text class_name_;
  std::map<Text, std::function<Variant(Call)>> members_;
};

// Lists reach a script as one text, which is easy both to print and to compare.
Text Listed(const std::vector<Text>& items);

}  // namespace tarvelo::workbench
