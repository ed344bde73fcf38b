// The public methods by name and dispatch id.
#include "win32/dll/late_binding.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "win32/com_error.h"
#include "win32/dll/variables.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// The position of a method or parameter, or DISPID_UNKNOWN.
template <class Named>
DISPID PositionOf(std::span<const Named> list, LPCOLESTR wanted) {
  const Text name = FromWide(wanted);
  for (size_t at = 0; at < list.size(); ++at) {
    if (EqualsIgnoreCase(list[at].name, name)) return static_cast<DISPID>(at);
  }
  return DISPID_UNKNOWN;
}

// Invoke lists the named arguments first and then the others, last to first.
HRESULT SortArguments(const DISPPARAMS& given, std::span<const VARIANT*> variables,
                      UINT* faulty_argument) {
  if (given.cNamedArgs > given.cArgs) return E_INVALIDARG;
  if (given.cArgs > variables.size()) return DISP_E_BADPARAMCOUNT;
  for (UINT at = 0; at < given.cArgs - given.cNamedArgs; ++at) {
    variables[at] = &given.rgvarg[given.cArgs - 1 - at];
  }
  for (UINT at = 0; at < given.cNamedArgs; ++at) {
    const auto position = static_cast<size_t>(given.rgdispidNamedArgs[at]);
    if (position >= variables.size() || variables[position]) {
      if (faulty_argument) *faulty_argument = at;
      return DISP_E_PARAMNOTFOUND;
    }
    variables[position] = &given.rgvarg[at];
  }
  return S_OK;
}

}  // namespace

HRESULT FindIds(const PublicClass& type, std::span<const LPOLESTR> names, DISPID* ids) noexcept
    try {
  std::fill_n(ids, names.size(), DISPID_UNKNOWN);
  const DISPID position = PositionOf(type.Methods(), names[0]);
  if (position == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;
  ids[0] = kFirstMethodId + position;
  for (size_t at = 1; at < names.size(); ++at) {
    ids[at] = PositionOf(type.Methods()[position].parameters, names[at]);
  }
  return std::count(ids, ids + names.size(), DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
} catch (...) {
  return ToHResult(CurrentError());
}

HRESULT InvokeById(const PublicClass& type, DISPID id, const DISPPARAMS& given, VARIANT* result,
                   EXCEPINFO* exception, UINT* faulty_argument) noexcept try {
  const auto methods = type.Methods();
  if (id < kFirstMethodId || std::cmp_greater_equal(id - kFirstMethodId, methods.size())) {
    return DISP_E_MEMBERNOTFOUND;
  }
  const Method& method = methods[id - kFirstMethodId];
  std::vector<const VARIANT*> variables(method.parameters.size());
  if (const HRESULT code = SortArguments(given, variables, faulty_argument); FAILED(code)) {
    return code;
  }
  ComVariant value = CallWithVariables(method, variables);
  if (result) *result = value.Detach();
  return S_OK;
} catch (...) {
  return ReportException(CurrentError(), Wide(ProgId(type)), exception);
}

}  // namespace tarvelo::win32
