// Calling a public method with a COM caller's values and variables.
#include "win32/dll/variables.h"

#include <vector>

#include "addin/methods.h"
#include "win32/com_error.h"
#include "win32/dispatch_object.h"
#include "win32/dll/server.h"

namespace tarvelo::win32 {

void Assign(const VARIANT& reference, ComVariant value) {
  const VARTYPE type = reference.vt & ~VT_BYREF;
  if (type == VT_VARIANT) {
    VARIANT& variable = *reference.pvarVal;
    // A macro's own by-reference parameter, handed on.
    if (variable.vt & VT_BYREF) return Assign(variable, std::move(value));
    Check(VariantClear(&variable));
    variable = value.Detach();
    return;
  }
  // An object that stood in for its value stays what it is.
  if (type == VT_DISPATCH || type == VT_UNKNOWN) return;

  Check(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type));
  switch (type) {
    case VT_BSTR:
      return std::swap(*reference.pbstrVal, value.bstrVal);
    case VT_I1:
    case VT_UI1:
      return std::swap(*reference.pbVal, value.bVal);
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
      return std::swap(*reference.piVal, value.iVal);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
      return std::swap(*reference.plVal, value.lVal);
    case VT_I8:
    case VT_UI8:
    case VT_CY:
      return std::swap(*reference.pllVal, value.llVal);
    case VT_R4:
      return std::swap(*reference.pfltVal, value.fltVal);
    case VT_R8:
    case VT_DATE:
      return std::swap(*reference.pdblVal, value.dblVal);
    default:
      throw Error(kTypeMismatch);
  }
}

ComVariant CallWithVariables(const automation::Method& method,
                             std::span<const VARIANT* const> variables) {
  // The caller may let go of its instance while a dialog of this call is open.
  const ServerLock lock;
  ObjectMapper& objects = ForeignObjects();
  std::vector<automation::Argument> arguments(variables.size());
  for (size_t at = 0; at < variables.size(); ++at) {
    if (variables[at]) arguments[at].value = FromCom(*variables[at], objects);
  }

  Variant result;
  FirstError failure;
  failure.CarryOn([&] { result = automation::Invoke(TheSession(), method, arguments); });
  for (size_t at = 0; at < variables.size(); ++at) {
    if (!arguments[at].written || !variables[at] || !(variables[at]->vt & VT_BYREF)) continue;
    failure.CarryOn([&] { Assign(*variables[at], ToCom(arguments[at].value, objects)); });
  }
  if (failure.Get()) throw *failure.Get();
  return ToCom(result, objects);
}

}  // namespace tarvelo::win32
