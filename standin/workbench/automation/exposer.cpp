// Shows Objects to COM callers as IDispatch.
#include "automation/exposer.h"

#include "automation/com_object.h"
#include "runtime/convert.h"
#include "spreadsheet/automation/dispatch.h"
#include "win32/com_error.h"
#include "win32/dispatch_object.h"
#include "win32/registry.h"
#include "win32/wide.h"

namespace tarvelo::workbench {
namespace {

using win32::Check;
using win32::ComPtr;

// Ids count up from here, so an id minus this is its index in members_: the third name gets 1002.
// COM's own ids, such as DISPID_VALUE and DISPID_NEWENUM, are zero or negative and cannot clash.
constexpr DISPID kFirstId = 1000;
constexpr wchar_t kErrorSource[] = L"Workbench";
// The class of the running instance where no real one is installed.
constexpr char16_t kOwnClassId[] = u"{6E0B3C52-7A41-4D8E-9C35-1F2A8D47B690}";

// For Each, over the items that a collection had when the loop began.
class Enumerator : public ComObject<IEnumVARIANT> {
 public:
  Enumerator(Object& collection, Exposer& exposer) : exposer_(exposer) {
    const int32_t count = ToInt32(collection.Get("Count", {}));
    for (int32_t index = 1; index <= count; ++index) {
      const Variant argument = index;
      items_.push_back(collection.Get("Item", {&argument, 1}));
    }
  }

  // With five items, asking for three twice gives three and S_OK, then two and S_FALSE. The count
  // lives outside the lambda, so that after a failure the caller still learns how many items it
  // was given.
  STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
    ULONG count = 0;
    const auto failure = CarryOn([&] {
      for (; count < wanted && next_ < items_.size(); ++count) {
        items[count] = win32::ToCom(items_[next_++], exposer_).Detach();
      }
    });
    if (fetched != nullptr) *fetched = count;
    if (failure) return win32::ToHResult(*failure);
    return count == wanted ? S_OK : S_FALSE;
  }
  // May move past the end, where Next finds nothing. With five items and next_ at 3, skipping 2
  // gives S_OK and skipping 3 gives S_FALSE.
  STDMETHODIMP Skip(ULONG count) override {
    next_ += count;
    return next_ <= items_.size() ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    next_ = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

 private:
  Exposer& exposer_;
  std::vector<Variant> items_;
  size_t next_ = 0;
};

// The key of an object in exposed_. Separate automation objects can stand for one thing, and a
// shared identity then gives them one IDispatch. Other objects go by their address.
const void* IdentityOf(Object& object) {
  auto* own = dynamic_cast<standin::AutomationObject*>(&object);
  const void* identity = own != nullptr ? own->Identity() : nullptr;
  return identity != nullptr ? identity : &object;
}

// A put names its value and nothing else; no other call has named arguments.
HRESULT CheckConvention(bool is_put, const DISPPARAMS& parameters) {
  if (!is_put) return parameters.cNamedArgs == 0 ? S_OK : DISP_E_NONAMEDARGS;
  // COM puts named arguments first in rgvarg, so this also settles that the value is at index 0,
  // where Call relies on it.
  const bool names_value =
      parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  return names_value ? S_OK : DISP_E_PARAMNOTOPTIONAL;
}

}  // namespace

// One object as its COM callers see it. It holds its target, but exposed_ holds it by a plain
// pointer that counts no reference, so the last Release deletes it.
class Exposer::Exposed : public ComObject<IDispatch> {
 public:
  // object_ is declared before class_name_, so it is filled by the time the name is read from it.
  // The parameter is empty by then.
  Exposed(ObjectPtr object, Exposer& exposer)
      : object_(std::move(object)), class_name_(object_->TypeName()), exposer_(exposer) {}
  // Must find the same key that ToDispatch used, or the map would keep a pointer to a deleted
  // object.
  ~Exposed() override { exposer_.exposed_.erase(IdentityOf(*object_)); }

  const ObjectPtr& Target() const { return object_; }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** type) override {
    *type = nullptr;
    return CarryOn([&] { *type = exposer_.TypeOf(class_name_).Detach(); }) ? E_FAIL : S_OK;
  }

  // An Object cannot be asked which members it has, so an unknown one fails when it is invoked.
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // The first name is the member and the rest are its named arguments, which are not supported.
    // So more than one name fails, though the member still gets its id.
    std::fill_n(ids, count, DISPID_UNKNOWN);
    const auto failure =
        CarryOn([&] { ids[0] = exposer_.IdOf(class_name_, win32::FromWide(names[0])); });
    return failure || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO* exception, UINT*) override {
    const bool is_put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (const HRESULT code = CheckConvention(is_put, *parameters); FAILED(code)) return code;
    const Member* member = exposer_.MemberOf(class_name_, id);
    if (member == nullptr && id != DISPID_VALUE && id != DISPID_NEWENUM) {
      return DISP_E_MEMBERNOTFOUND;
    }
    // The call may make the caller release its last reference. This one puts off the deletion
    // until Invoke is done with its fields.
    const ComPtr<IDispatch> alive(this);
    const auto failure = CarryOn([&] {
      // DISPID_VALUE has no entry in members_, so the default member is asked for by an empty
      // name.
      win32::ComVariant value = id == DISPID_NEWENUM
                                    ? NewEnumerator()
                                    : Call(member ? member->name : "", is_put, *parameters);
      if (result != nullptr) *result = value.Detach();
    });
    return failure ? win32::ReportException(*failure, kErrorSource, exception) : S_OK;
  }

 private:
  win32::ComVariant Call(const std::string& member, bool is_put, const DISPPARAMS& parameters) {
    std::vector<Variant> arguments;
    // COM passes arguments last to first, so this walks backwards: three arguments are read at 2,
    // 1 and 0. Testing before the decrement keeps the unsigned index from wrapping when there are
    // none.
    for (UINT index = parameters.cArgs; index-- > 0;) {
      arguments.push_back(win32::FromCom(parameters.rgvarg[index], exposer_));
    }
    if (!is_put) return win32::ToCom(object_->Get(member, arguments), exposer_);
    // The value of a put is now at the back. An item (2, 3) set to 7 arrives as 7, 3, 2 and leaves
    // here as the arguments 2, 3 and the value 7.
    object_->Put(member, {arguments.data(), arguments.size() - 1}, arguments.back());
    return {};
  }

  win32::ComVariant NewEnumerator() {
    win32::ComVariant value;
    // The variant takes over the reference. Its type is set afterwards, so it stays empty if
    // reading the collection fails.
    value.punkVal = ComPtr<IEnumVARIANT>(new Enumerator(*object_, exposer_)).Detach();
    value.vt = VT_UNKNOWN;
    return value;
  }

  ObjectPtr object_;
  Text class_name_;
  Exposer& exposer_;
};

// An object that came from COM goes back as its own IDispatch, not wrapped a second time.
ComPtr<IDispatch> Exposer::ToDispatch(const ObjectPtr& object) {
  if (const auto* foreign = dynamic_cast<const win32::DispatchObject*>(object.get())) {
    return foreign->Dispatch();
  }
  const void* identity = IdentityOf(*object);
  // A new Exposed starts with no references, and the pointer returned below takes the first.
  if (!exposed_.contains(identity)) exposed_.emplace(identity, new Exposed(object, *this));
  return ComPtr<IDispatch>(exposed_.at(identity));
}

// The reverse of ToDispatch: a pointer that was handed out here gives back its original Object,
// and any other is wrapped. The cast holds because ToDispatch puts nothing but Exposed in the map.
ObjectPtr Exposer::FromDispatch(IDispatch* dispatch) {
  for (const auto& [identity, exposed] : exposed_) {
    if (exposed == dispatch) return static_cast<Exposed*>(exposed)->Target();
  }
  return std::make_shared<win32::DispatchObject>(dispatch, *this);
}

// Ignores case, so "Value" and "value" share an id, and the first spelling is the one later
// invoked. The new id is worked out before members_ grows, so it matches the index of the entry
// added next.
DISPID Exposer::IdOf(const Text& class_name, TextView member) {
  const auto [entry, is_new] = ids_.emplace(class_name + u"." + ToLower(member),
                                            kFirstId + static_cast<DISPID>(members_.size()));
  if (is_new) members_.push_back({class_name, ToUtf8(member)});
  return entry->second;
}

const Exposer::Member* Exposer::MemberOf(const Text& class_name, DISPID id) const {
  if (id < kFirstId || id - kFirstId >= std::ssize(members_)) return nullptr;
  const Member& member = members_[id - kFirstId];
  return member.class_name == class_name ? &member : nullptr;
}

// Type information that holds the class's name and nothing more. Its library is never saved.
ComPtr<ITypeInfo> Exposer::TypeOf(const Text& class_name) {
  // A reference into the cache. If a step below fails, the entry stays null and the next call
  // tries again.
  ComPtr<ITypeInfo>& type = types_[class_name];
  if (!type) {
    ComPtr<ICreateTypeLib2> library;
    Check(CreateTypeLib2(sizeof(void*) == 4 ? SYS_WIN32 : SYS_WIN64, L"unsaved", library.Out()));
    ComPtr<ICreateTypeInfo> created;
    Text name = class_name;
    Check(library->CreateTypeInfo(win32::WideBuffer(name), TKIND_DISPATCH, created.Out()));
    type = win32::Query<ITypeInfo>(created.Get());
  }
  return type;
}

RunningInstance::RunningInstance(const Text& prog_id, IDispatch* object) {
  CLSID class_id{};
  if (FAILED(CLSIDFromProgID(win32::Wide(prog_id), &class_id))) {
    // Without this entry the program id leads to no class, and an instance is registered by class.
    win32::RegistryKey::Create(HKEY_CLASSES_ROOT, prog_id + u"\\CLSID").Write(u"", kOwnClassId);
    Check(CLSIDFromProgID(win32::Wide(prog_id), &class_id));
  }
  // A strong registration holds a reference to the object until the destructor revokes it.
  Check(RegisterActiveObject(object, class_id, ACTIVEOBJECT_STRONG, &registration_));
}

RunningInstance::~RunningInstance() { RevokeActiveObject(registration_, nullptr); }

}  // namespace tarvelo::workbench
