// The bridge to Excel: a foreign IDispatch seen as an Object.
#include "win32/dispatch_object.h"

#include <vector>

#include "win32/com_error.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// The one locale that every language's Excel accepts, and in which it reads "." as the point.
constexpr LCID kEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

class ForeignObjectMapper final : public ObjectMapper {
 public:
  ComPtr<IDispatch> ToDispatch(const ObjectPtr& object) override {
    const auto* foreign = dynamic_cast<const DispatchObject*>(object.get());
    if (!foreign) throw Error(kTypeMismatch);
    return foreign->Dispatch();
  }

  ObjectPtr FromDispatch(IDispatch* dispatch) override {
    return std::make_shared<DispatchObject>(dispatch, *this);
  }
};

// Last first, as Invoke takes them. Those skipped at the end are left out, as a macro would.
void AppendReversed(std::vector<ComVariant>& list, Arguments arguments, ObjectMapper& objects) {
  size_t count = arguments.size();
  while (count > 0 && arguments[count - 1].IsMissing()) --count;
  while (count > 0) list.push_back(ToCom(arguments[--count], objects));
}

}  // namespace

ObjectMapper& ForeignObjects() {
  static ForeignObjectMapper mapper;
  return mapper;
}

DispatchObject::DispatchObject(IDispatch* dispatch, ObjectMapper& objects)
    : dispatch_(dispatch), objects_(objects) {}

Variant DispatchObject::Get(std::string_view member, Arguments arguments) {
  std::vector<ComVariant> list;
  AppendReversed(list, arguments, objects_);
  DISPPARAMS parameters{list.data(), nullptr, static_cast<UINT>(list.size()), 0};
  ObjectMapper& objects = objects_;  // This object may not outlive the call.
  ComVariant result;
  Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, parameters, &result);
  return FromCom(result, objects);
}

void DispatchObject::Put(std::string_view member, Arguments arguments, const Variant& value) {
  std::vector<ComVariant> list;
  list.push_back(ToCom(value, objects_));
  AppendReversed(list, arguments, objects_);
  DISPID value_name = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{list.data(), &value_name, static_cast<UINT>(list.size()), 1};
  Invoke(member, DISPATCH_PROPERTYPUT, parameters, nullptr);
}

Text DispatchObject::TypeName() {
  ComPtr<ITypeInfo> type;
  if (FAILED(dispatch_->GetTypeInfo(0, kEnglish, type.Out())) || !type) return u"Object";
  Bstr name;
  Check(type->GetDocumentation(MEMBERID_NIL, name.Out(), nullptr, nullptr, nullptr));
  // The interface of the class Worksheet is _Worksheet.
  const Text text = FromBstr(name.Get());
  return text.starts_with(u'_') ? text.substr(1) : text;
}

DISPID DispatchObject::IdOf(std::string_view member) {
  if (member.empty()) return DISPID_VALUE;
  if (const auto known = ids_.find(member); known != ids_.end()) return known->second;
  Text name = FromUtf8(member);
  LPOLESTR names[] = {WideBuffer(name)};
  DISPID id = DISPID_UNKNOWN;
  Check(dispatch_->GetIDsOfNames(IID_NULL, names, 1, kEnglish, &id));
  ids_.emplace(member, id);
  return id;
}

void DispatchObject::Invoke(std::string_view member, WORD flags, DISPPARAMS& parameters,
                            VARIANT* result) {
  // The call can raise events, whose handlers may drop the last reference to this object.
  const ComPtr<IDispatch> dispatch = dispatch_;
  EXCEPINFO exception{};
  UINT faulty_argument = 0;
  const HRESULT code = dispatch->Invoke(IdOf(member), IID_NULL, kEnglish, flags, &parameters,
                                        result, &exception, &faulty_argument);
  if (code == DISP_E_EXCEPTION) throw TakeException(exception);
  Check(code);
}

}  // namespace tarvelo::win32
