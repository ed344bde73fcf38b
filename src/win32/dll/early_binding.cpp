// The public methods as entries of a dual interface's vtable.
#include "win32/dll/early_binding.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "win32/com_error.h"
#include "win32/dll/variables.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

using automation::kMethods;
using automation::kNone;

VARIANT ReferenceTo(void* variable, automation::Type type) {
  VARIANT reference{};
  reference.vt = VT_BYREF | ComType(type);
  reference.byref = variable;
  return reference;
}

// The place for a result holds rubbish at first, and must hold nothing after a failure.
void Blank(const VARIANT& result) {
  switch (result.vt & ~VT_BYREF) {
    case VT_BOOL:
      *result.pboolVal = VARIANT_FALSE;
      break;
    case VT_I4:
      *result.plVal = 0;
      break;
    case VT_R4:
      *result.pfltVal = 0;
      break;
    case VT_BSTR:
      *result.pbstrVal = nullptr;
      break;
    default:
      VariantInit(result.pvarVal);
  }
}

void Call(const Method& method, std::span<void* const> pointers) {
  const size_t count = method.parameters.size();
  std::vector<VARIANT> references(count);
  std::vector<const VARIANT*> variables(count);
  for (size_t at = 0; at < count; ++at) {
    references[at] = ReferenceTo(pointers[at], method.parameters[at].type);
    if (pointers[at]) variables[at] = &references[at];
  }
  if (method.result == kNone || !pointers.back()) {
    CallWithVariables(method, variables);
    return;
  }
  const VARIANT result = ReferenceTo(pointers.back(), method.result);
  Blank(result);
  Assign(result, CallWithVariables(method, variables));
}

// Leaves the description where the caller's runtime looks for it.
HRESULT Report(const Error& error, const PublicClass& type) {
  ComPtr<ICreateErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(info.Out()))) {
    Text source = ProgId(type);
    Text description = error.Description();
    info->SetGUID(InterfaceId(type));
    info->SetSource(WideBuffer(source));
    info->SetDescription(WideBuffer(description));
    SetErrorInfo(0, Query<IErrorInfo>(info.Get()).Get());
  }
  return ToHResult(error);
}

const PublicClass& ClassOf(const Method& method) {
  const PublicClass* type = automation::kClasses;
  while (type->name != method.class_name) ++type;
  return *type;
}

HRESULT CallAndReport(const Method& method, std::initializer_list<void*> pointers) noexcept {
  const auto failure = CarryOn([&] { Call(method, pointers); });
  return failure ? Report(*failure, ClassOf(method)) : S_OK;
}

template <size_t>
using Pointer = void*;

// Parameters and result are all pointers, so only their number tells one signature from another.
// It has to be exact: in 32 bits the callee takes them off the stack.
template <size_t kRow, size_t... kAt>
HRESULT STDMETHODCALLTYPE Entry(IDispatch* /*instance*/, Pointer<kAt>... pointers) {
  return CallAndReport(kMethods[kRow], {pointers...});
}

constexpr size_t PointerCount(const Method& method) {
  return method.parameters.size() + (method.result == kNone ? 0 : 1);
}

template <size_t kRow, size_t... kAt>
VtableEntry EntryOfRow(std::index_sequence<kAt...>) {
  return reinterpret_cast<VtableEntry>(&Entry<kRow, kAt...>);
}

template <size_t... kRows>
auto AllEntries(std::index_sequence<kRows...>) {
  return std::array{
      EntryOfRow<kRows>(std::make_index_sequence<PointerCount(kMethods[kRows])>{})...};
}

}  // namespace

std::vector<VtableEntry> MethodEntries(const PublicClass& type) {
  const auto all = AllEntries(std::make_index_sequence<std::size(kMethods)>{});
  const auto first = all.begin() + (type.Methods().data() - kMethods);
  return {first, first + type.Methods().size()};
}

}  // namespace tarvelo::win32
