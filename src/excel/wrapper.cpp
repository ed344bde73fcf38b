// What all typed wrappers share: a reference to an Excel object, and calls to it by name.
#include "excel/wrapper.h"

#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/object.h"

namespace tarvelo::excel {
namespace {

// E_INVALIDARG, which the drawing layer reports as it is.
constexpr int32_t kInvalidArgumentResult = -2147024809;

// Which of these it is depends on the collection and on Excel's version.
bool MeansNoSuchItem(const Error& error) {
  const int32_t number = error.Number();
  return number == kSubscriptOutOfRange || number == kInvalidArgument ||
         number == kInvalidArgumentResult || number == kTypeMismatch;
}

}  // namespace

Text Wrapper::TypeName() const { return object_ ? object_->TypeName() : u"Nothing"; }

Variant Wrapper::Get(std::string_view member, ArgumentList arguments) const {
  return Target().Get(member, {arguments.begin(), arguments.size()});
}

void Wrapper::Call(std::string_view member, ArgumentList arguments) const {
  Get(member, arguments);
}

void Wrapper::Put(std::string_view member, const Variant& value, ArgumentList arguments) const {
  Target().Put(member, {arguments.begin(), arguments.size()}, value);
}

bool Wrapper::GetBool(std::string_view member) const { return ToBool(Get(member)); }
int32_t Wrapper::GetInt(std::string_view member) const { return ToInt32(Get(member)); }
float Wrapper::GetSingle(std::string_view member) const { return ToSingle(Get(member)); }

Text Wrapper::GetText(std::string_view member, ArgumentList arguments) const {
  return ToText(Get(member, arguments));
}

std::optional<int32_t> Wrapper::GetCommonInt(std::string_view member) const {
  const Variant value = Get(member);
  if (value.IsNull()) return std::nullopt;
  return ToInt32(value);
}

ObjectPtr Wrapper::FindItem(TextView name) const {
  if (name.empty()) return nullptr;
  try {
    return Get("Item", {name}).AsObject();
  } catch (const Error& error) {
    if (MeansNoSuchItem(error)) return nullptr;
    throw;
  }
}

Object& Wrapper::Target() const {
  if (!object_) throw Error(kNoObject);
  return *object_;
}

}  // namespace tarvelo::excel
