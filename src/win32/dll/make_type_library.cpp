// The build's tool that writes the type library from the table of public methods.
//
//   make_type_library FILE
#include <cstdio>
#include <vector>

#include "win32/com.h"
#include "win32/com_error.h"
#include "win32/dll/identity.h"
#include "win32/wide.h"
#include "win32/windows_files.h"

namespace tarvelo::win32 {
namespace {

constexpr UINT kJapaneseCodePage = 932;
constexpr LCID kJapanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), SORT_DEFAULT);
constexpr UINT kDispatchEntries = 7;

ComPtr<ITypeInfo> DispatchType() {
  ComPtr<ITypeLib> standard;
  Check(LoadTypeLib(L"stdole2.tlb", standard.Out()));
  ComPtr<ITypeInfo> type;
  Check(standard->GetTypeInfoOfGuid(IID_IDispatch, type.Out()));
  return type;
}

ComPtr<ICreateTypeInfo> AddType(ICreateTypeLib2& library, Text name, TYPEKIND kind, REFGUID id,
                                UINT flags, ITypeInfo* implemented) {
  ComPtr<ICreateTypeInfo> type;
  Check(library.CreateTypeInfo(WideBuffer(name), kind, type.Out()));
  Check(type->SetGuid(id));
  HREFTYPE reference = 0;
  Check(type->AddRefTypeInfo(implemented, &reference));
  Check(type->AddImplType(0, reference));
  Check(type->SetTypeFlags(flags));
  return type;
}

void NameMethod(ICreateTypeInfo& type, UINT position, const Method& method) {
  std::vector<Text> names{Text{method.name}};
  for (const auto& parameter : method.parameters) names.emplace_back(parameter.name);
  if (method.result != automation::kNone) names.emplace_back(u"Result");
  std::vector<LPOLESTR> pointers;
  for (Text& name : names) pointers.push_back(WideBuffer(name));
  Check(type.SetFuncAndParamNames(position, pointers.data(), static_cast<UINT>(pointers.size())));
}

void AddMethod(ICreateTypeInfo& type, UINT position, const Method& method) {
  // The one optional parameter is a text, which is empty when it is left out.
  const Bstr empty{u""};
  PARAMDESCEX fallback{.cBytes = sizeof(PARAMDESCEX)};
  fallback.varDefaultValue.vt = VT_BSTR;
  fallback.varDefaultValue.bstrVal = empty.Get();

  std::vector<TYPEDESC> pointees(method.parameters.size() + 1);
  std::vector<ELEMDESC> elements;
  const auto add_pointer = [&](automation::Type pointee, USHORT flags) {
    pointees[elements.size()].vt = ComType(pointee);
    ELEMDESC element{};
    element.tdesc.vt = VT_PTR;
    element.tdesc.lptdesc = &pointees[elements.size()];
    element.paramdesc = {flags & PARAMFLAG_FHASDEFAULT ? &fallback : nullptr, flags};
    elements.push_back(element);
  };
  for (const auto& parameter : method.parameters) {
    const USHORT optional = parameter.optional ? PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT : 0;
    add_pointer(parameter.type, PARAMFLAG_FIN | PARAMFLAG_FOUT | optional);
  }
  if (method.result != automation::kNone) {
    add_pointer(method.result, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
  }

  FUNCDESC function{.memid = kFirstMethodId + static_cast<DISPID>(position),
                    .lprgelemdescParam = elements.data(),
                    .funckind = FUNC_PUREVIRTUAL,
                    .invkind = INVOKE_FUNC,
                    .callconv = CC_STDCALL,
                    .cParams = static_cast<SHORT>(elements.size()),
                    .oVft = static_cast<SHORT>((kDispatchEntries + position) * sizeof(void*))};
  function.elemdescFunc.tdesc.vt = VT_HRESULT;
  Check(type.AddFuncDesc(position, &function));
  NameMethod(type, position, method);
}

void AddClass(ICreateTypeLib2& library, const PublicClass& type) {
  const auto dual = AddType(library, u"_" + Text{type.name}, TKIND_INTERFACE, InterfaceId(type),
                            TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE |
                                TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
                            DispatchType().Get());
  UINT position = 0;
  for (const Method& method : type.Methods()) AddMethod(*dual.Get(), position++, method);
  Check(dual->LayOut());

  const auto coclass = AddType(library, Text{type.name}, TKIND_COCLASS, ClassId(type),
                               TYPEFLAG_FCANCREATE, Query<ITypeInfo>(dual.Get()).Get());
  Check(coclass->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT));
  Check(coclass->LayOut());
}

void WriteLibrary(const Text& path) {
  // The file holds its names in the code page of whoever writes it.
  if (GetACP() != kJapaneseCodePage) throw Error(kInternalError, u"The code page is not 932.");
  ComPtr<ICreateTypeLib2> library;
  Check(CreateTypeLib2(sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32, Wide(path), library.Out()));
  Text name{automation::kLibraryName};
  Check(library->SetName(WideBuffer(name)));
  Check(library->SetDocString(WideBuffer(name)));
  Check(library->SetGuid(kLibraryId));
  Check(library->SetVersion(kMajorVersion, kMinorVersion));
  Check(library->SetLcid(kJapanese));
  for (const PublicClass& type : automation::kClasses) AddClass(*library.Get(), type);
  Check(library->SaveAllChanges());
}

// The file's header has two locales, and SetLcid sets both. The first says how the names are
// written. The second is the one to register under, and only the neutral one is found everywhere.
void MakeLocaleNeutral(const Text& path) {
  constexpr size_t kSecondLocaleOffset = 16;
  WindowsFiles files;
  std::string bytes = files.ReadBytes(path);
  bytes.replace(kSecondLocaleOffset, sizeof(LCID), sizeof(LCID), '\0');
  files.WriteBytes(path, bytes);
}

}  // namespace
}  // namespace tarvelo::win32

int wmain(int count, wchar_t** arguments) {
  using namespace tarvelo;
  const auto failure = CarryOn([&] {
    if (count != 2) throw Error(kWrongArgumentCount);
    const Text path = win32::FromWide(arguments[1]);
    win32::WriteLibrary(path);
    win32::MakeLocaleNeutral(path);
  });
  if (failure) std::fprintf(stderr, "make_type_library: %s\n", failure->what());
  return failure ? 1 : 0;
}
