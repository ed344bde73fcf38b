// An object for scripts, made of a table of functions.
#include "script/script_object.h"

#include <windows.h>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo::workbench {

// Lets scripts call C++ functions by name. ScriptObject looks the member up in its table and hands
// the arguments to the function as a Call, which checks each one when it is read. Members can be
// called but not set.
bool Call::Has(size_t index) const {
  return index < arguments_.size() && !arguments_[index].IsMissing();
}

const Variant& Call::At(size_t index) const {
  if (!Has(index)) throw Error(kArgumentNotOptional);
  return arguments_[index];
}

Text Call::TextAt(size_t index) const {
  const Variant& value = At(index);
  if (value.IsNull()) return u"Null";
  // An object is read through its default member, so a script can pass one where text is wanted.
  if (value.IsObject() && value.AsObject()) return ToText(value.AsObject()->Get("", {}));
  return ToText(value);
}

int Call::IntAt(size_t index) const { return ToInt32(At(index)); }

int Call::HeldKeyAt(size_t index) const {
  if (!Has(index)) return 0;
  if (EqualsIgnoreCase(TextAt(index), u"Ctrl")) return VK_CONTROL;
  if (EqualsIgnoreCase(TextAt(index), u"Shift")) return VK_SHIFT;
  throw Error(kInvalidArgument, u"The key to hold is \"Ctrl\" or \"Shift\"");
}

Variant ScriptObject::Get(std::string_view member, Arguments arguments) {
  // Define stores names in lower case, so the lookup must lower them too: "StepUp" is found as
  // "stepup".
  const auto found = members_.find(ToLower(FromUtf8(member)));
  if (found == members_.end()) {
    throw Error(kUnknownMember, class_name_ + u" has no member \"" + FromUtf8(member) + u"\"");
  }
  return found->second(Call(arguments));
}

void ScriptObject::Put(std::string_view member, Arguments, const Variant&) {
  throw Error(kUnknownMember, class_name_ + u"." + FromUtf8(member) + u" cannot be set");
}

Text Listed(const std::vector<Text>& items) { return Join(items, u"|"); }

}  // namespace tarvelo::workbench
