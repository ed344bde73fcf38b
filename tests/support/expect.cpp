// Prints values in failure messages.
#include "support/expect.h"

#include "runtime/convert.h"

namespace tarvelo {

void PrintTo(const Variant& value, std::ostream* out) {
  // In the order of Variant::Kind.
  constexpr const char* kKinds[] = {"Empty",  "Null", "Missing", "Boolean", "Long",   "Single",
                                    "Double", "Date", "String",  "Error",   "Object", "Array"};
  *out << kKinds[static_cast<int>(value.GetKind())];
  if (value.IsArray()) *out << testing::PrintToString(value.AsArray().Items());
  // Should the conversion to text fail, CarryOn stops the error here, and the message still shows
  // the kind.
  CarryOn([&] { *out << " " + ToUtf8(ToText(value)); });
}

// Goes through a Variant so that dates look the same in messages whether wrapped or not.
void PrintTo(Date date, std::ostream* out) { PrintTo(Variant(date), out); }

}  // namespace tarvelo
