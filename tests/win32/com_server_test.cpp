// Tarvelo.dll as a compiled macro sees it: type library, vtables, typed references and lifetime.
#include <gtest/gtest.h>

#include <vector>

#include "win32/com_error.h"
#include "win32/dispatch_object.h"
#include "win32/registry_settings.h"
#include "win32/wide.h"

namespace tarvelo::win32 {
namespace {

// Spelled out, because they must never change.
constexpr CLSID kFunc = {0x85B0D0E9, 0x4C8F, 0x41EB, {0x8B, 0x76, 0x2E, 0x11, 0x8D, 0x3E, 1, 4}};
// The interface of Func differs from its class in the last byte but one, 3 instead of 1.
constexpr IID kFuncSecondId = {
    0x85B0D0E9, 0x4C8F, 0x41EB, {0x8B, 0x76, 0x2E, 0x11, 0x8D, 0x3E, 3, 4}};

// The tests read and write real registry settings under this name, so they are deleted before and
// after each test.
constexpr TextView kApplication = u"vantorel2000";

// The result points at the caller's variable, through which the called method writes back. The
// type must describe T exactly, and the variable must outlive the call.
template <class T>
VARIANT Reference(VARTYPE type, T& variable) {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = &variable;
  return reference;
}

Variant Read(const VARIANT& value) { return FromCom(value, ForeignObjects()); }

// Takes the name by value because GetIDsOfNames wants a writable buffer, which then belongs to
// this call alone.
DISPID IdOf(IDispatch* object, Text method) {
  LPOLESTR name = WideBuffer(method);
  DISPID id = 0;
  Check(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id));
  return id;
}

// Lets the type library's description of a method drive the call through the vtable.
Variant CallEarlyBound(IDispatch* object, const Text& method, const std::vector<VARIANT>& given) {
  ComPtr<ITypeInfo> type;
  Check(object->GetTypeInfo(0, 0, type.Out()));
  // DISPPARAMS holds the arguments from last to first.
  std::vector<VARIANT> reversed(given.rbegin(), given.rend());
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  ComVariant result;
  EXCEPINFO exception{};
  // DispInvoke finds the slot and the parameter types in the type information and calls through
  // the table. A library that disagrees with the real table would therefore reach the wrong method
  // or pass wrong arguments.
  Check(DispInvoke(object, type.Get(), IdOf(object, method), DISPATCH_METHOD, &parameters, &result,
                   &exception, nullptr));
  return Read(result);
}

template <class... Pointers>
HRESULT CallSlot(IDispatch* object, int slot, Pointers... pointers) {
  using Entry = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, Pointers...);
  // The first word of a COM object points to its table of functions. Slots count from 0, with
  // three of IUnknown and four of IDispatch first, so a class's own methods begin at 7. Nothing
  // checks that the pointers given suit the method.
  return (*reinterpret_cast<Entry**>(object))[slot](object, pointers...);
}

class ComServer : public testing::Test {
 protected:
  void SetUp() override {
    settings_.DeleteApplication(kApplication);
    ASSERT_TRUE(module_);
    Check(LoadTypeLibEx(L"Tarvelo.dll", REGKIND_NONE, library_.Out()));
  }

  // The locals of a test are gone by now, so an object that still counts here was leaked. The
  // question has to be put before the library is freed, as the answer comes from its code.
  ~ComServer() override {
    settings_.DeleteApplication(kApplication);
    EXPECT_EQ(CanUnload(), S_OK);
    FreeLibrary(module_);
  }

  template <class Function>
  Function* Export(const char* name) const {
    // The step through a plain function pointer keeps the compiler from warning about a cast
    // between unlike function types.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)));
  }

  HRESULT CanUnload() const { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }

  // Asks the library's own export instead of COM, so the classes need not be registered on the
  // machine.
  ComPtr<IClassFactory> Factory(REFCLSID id) const {
    ComPtr<IClassFactory> factory;
    Check(Export<decltype(DllGetClassObject)>("DllGetClassObject")(id, IID_IClassFactory,
                                                                   factory.OutVoid()));
    return factory;
  }

  ComPtr<ITypeInfo> TypeNamed(TextView wanted) const {
    for (UINT index = 0; index < library_->GetTypeInfoCount(); ++index) {
      Bstr name;
      Check(library_->GetDocumentation(index, name.Out(), nullptr, nullptr, nullptr));
      ComPtr<ITypeInfo> type;
      Check(library_->GetTypeInfo(index, type.Out()));
      if (FromBstr(name.Get()) == wanted) return type;
    }
    throw Error(kSubscriptOutOfRange);
  }

  TYPEATTR AttributesOf(TextView name) const {
    const auto type = TypeNamed(name);
    TYPEATTR* attributes = nullptr;
    Check(type->GetTypeAttr(&attributes));
    // The attributes belong to the type information, so they are copied before being released. The
    // plain values and the identifier stay valid in the copy.
    const TYPEATTR copy = *attributes;
    type->ReleaseTypeAttr(attributes);
    return copy;
  }

  // By the identifiers that the type library gives.
  ComPtr<IDispatch> Create(const Text& name) const {
    // The interface is named after its class with an underscore in front. It is dual, so its
    // pointer can be held as an IDispatch.
    ComPtr<IDispatch> object;
    Check(Factory(AttributesOf(name).guid)
              ->CreateInstance(nullptr, AttributesOf(u"_" + name).guid, object.OutVoid()));
    return object;
  }

  HMODULE module_ = LoadLibraryW(L"Tarvelo.dll");
  ComPtr<ITypeLib> library_;
  RegistrySettings settings_;
};

TEST_F(ComServer, TypeLibraryDescribesElevenCreatableClassesWithHiddenDualInterfaces) {
  TLIBATTR* library = nullptr;
  Check(library_->GetLibAttr(&library));
  EXPECT_EQ(library->wMajorVerNum, 1413);
  EXPECT_EQ(library->wMinorVerNum, 1);
  EXPECT_EQ(library->lcid, 0U);
  library_->ReleaseTLibAttr(library);

  // Each class with the number of its own methods, without the seven that every dual interface
  // inherits.
  const std::pair<Text, int> classes[] = {{u"RGLINE", 13},
                                          {u"RGMenuListSetting", 2},
                                          {u"RGSetting", 14},
                                          {u"Func", 36},
                                          {u"DLine", 2},
                                          {u"MouseClick_ThreePoint", 3},
                                          {u"MouseClick_RightClick", 1},
                                          {u"Toolbar_Style", 11},
                                          {u"One_Click", 2},
                                          {u"RGJOINT", 6},
                                          {u"RGBASE", 11}};
  // Eleven classes and one interface for each make 22 types, which leaves no room for a stray one.
  EXPECT_EQ(library_->GetTypeInfoCount(), 2 * std::size(classes));
  for (const auto& [name, methods] : classes) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_TRUE(AttributesOf(name).wTypeFlags & TYPEFLAG_FCANCREATE);
    const TYPEATTR dual = AttributesOf(u"_" + name);
    EXPECT_TRUE(dual.wTypeFlags & TYPEFLAG_FDUAL);
    EXPECT_TRUE(dual.wTypeFlags & TYPEFLAG_FHIDDEN);
    // Func, for example, must have 7 + 36 = 43 entries.
    EXPECT_EQ(dual.cFuncs, 7 + methods);
    EXPECT_TRUE(Create(name));
  }
}

TEST_F(ComServer, TypeLibraryShowsTheJapaneseParameterNames) {
  BSTR names[5] = {};
  UINT count = 0;
  // GetNames puts the method's own name first, so five places take it and its four parameters. The
  // strings belong to the caller, who frees them.
  Check(TypeNamed(u"_MouseClick_ThreePoint")->GetNames(1, names, 5, &count));
  Text all;
  for (BSTR name : names) {
    all += FromBstr(name) + u" ";
    SysFreeString(name);
  }
  EXPECT_EQ(ToUtf8(all), "GetPoint SheetName 行 列 Ind ");
}

TEST_F(ComServer, VtablesMatchTheTypeLibrary) {
  const auto line = Create(u"RGLINE");
  float weight = 0.25F;
  // The weight is saved by one method and read by another, which proves two slots and the
  // conversion of a float both ways. A method without a result gives an empty Variant.
  EXPECT_EQ(CallEarlyBound(line.Get(), u"LineWeightSave", {Reference(VT_R4, weight)}), Variant{});
  EXPECT_EQ(CallEarlyBound(line.Get(), u"LineWeightGet", {}), Variant{0.25F});

  const auto base = Create(u"RGBASE");
  // Nothing is stored for these two yet, because SetUp deleted the settings, so they show the
  // defaults.
  EXPECT_EQ(CallEarlyBound(base.Get(), u"U_LineGet", {}), Variant{true});
  EXPECT_EQ(CallEarlyBound(base.Get(), u"ZokuseiIndexGet", {}), Variant{1});
  CallEarlyBound(base.Get(), u"Holi_ACTcell_low", {});
  EXPECT_EQ(settings_.Read(kApplication, u"BASE", u"ACTcellLow"), u"1");

  // The longest signature: a start joint of radius 6 at x = 100, flat, with X1 the second.
  Bstr form{u"EndUP"};
  float numbers[33] = {};
  numbers[22] = 100;
  numbers[31] = 6;
  std::vector<VARIANT> given{Reference(VT_BSTR, form)};
  // Each reference points into the array, so results come back there. With the form in front,
  // numbers[0] is the second argument, X1, which becomes 100 + 6 = 106.
  for (float& number : numbers) given.push_back(Reference(VT_R4, number));
  CallEarlyBound(Create(u"DLine").Get(), u"Keisan", given);
  EXPECT_EQ(numbers[0], 106);
}

TEST_F(ComServer, VtableCallWritesBackAndLeavesErrorInformation) {
  // The second of the class's own methods, since these begin at slot 7.
  constexpr int kMojiRange = 8;
  ComPtr<IDispatch> func;
  Check(Factory(kFunc)->CreateInstance(nullptr, kFuncSecondId, func.OutVoid()));
  ComVariant text = ToCom(u"a,b,", ForeignObjects());
  // Items count from 1. The text has two, so asking for 2 to 9 gives b alone, and the end is cut
  // to 2 in the caller's variable.
  LONG start = 2;
  LONG finish = 9;
  ComVariant result;
  ASSERT_EQ(CallSlot(func.Get(), kMojiRange, &text, &start, &finish, &result), S_OK);
  EXPECT_EQ(Read(result), Variant{Array::List({u"b"})});
  EXPECT_EQ(finish, 2);

  start = 0;
  // A compiled caller may pass a result variable that was never cleared. The method must overwrite
  // it without reading it, even when it fails, so that it ends up empty.
  VARIANT rubbish = Reference(VT_I4, start);
  EXPECT_EQ(CallSlot(func.Get(), kMojiRange, &text, &start, &finish, &rubbish),
            static_cast<HRESULT>(0x800A0009));
  EXPECT_EQ(rubbish.vt, VT_EMPTY);
  // A client asks this before it trusts the error information, which is kept for the thread and
  // not in the object.
  EXPECT_EQ(Query<ISupportErrorInfo>(func.Get())->InterfaceSupportsErrorInfo(kFuncSecondId), S_OK);
  ComPtr<IErrorInfo> info;
  ASSERT_EQ(GetErrorInfo(0, info.Out()), S_OK);
  Bstr description;
  Check(info->GetDescription(description.Out()));
  EXPECT_EQ(FromBstr(description.Get()), Error(kSubscriptOutOfRange).Description());
}

TEST_F(ComServer, InvokeTakesNamedArgumentsAndReferencesOfOtherTypes) {
  const auto func = Create(u"Func");
  // The letter case differs from the library's on purpose, as names are matched without regard to
  // it.
  wchar_t method[] = L"mojirange", second[] = L"START", third[] = L"Finish";
  LPOLESTR names[] = {method, third, second};
  DISPID ids[3] = {};
  Check(func->GetIDsOfNames(IID_NULL, names, 3, 0, ids));

  SHORT finish = 9;
  double start = 2;
  Bstr text{u"a,b,c,"};
  // Named arguments come first and match ids[1] and ids[2], which are Finish and START. The text
  // has no name and so fills the first parameter. The types are not the LONG of the signature, so
  // they are converted on the way in, and the 3 goes back into a SHORT.
  VARIANT given[] = {Reference(VT_I2, finish), Reference(VT_R8, start), Reference(VT_BSTR, text)};
  DISPPARAMS parameters{given, ids + 1, 3, 2};
  ComVariant result;
  Check(func->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr));
  EXPECT_EQ(Read(result), Variant{Array::List({u"b", u"c"})});
  EXPECT_EQ(finish, 3);

  // Now the first parameter is given twice, by name and by position, and Finish is missing.
  ids[1] = 0;
  EXPECT_EQ(
      func->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr),
      DISP_E_PARAMNOTFOUND);
}

TEST_F(ComServer, BridgeCarriesValuesErrorsAndTheClassName) {
  // The pointer from Create is released at the end of this statement, so the bridge must hold a
  // reference of its own.
  DispatchObject func{Create(u"Func").Get()};
  EXPECT_EQ(func.TypeName(), u"Func");
  const Variant range[] = {u"a,b,c,", 1, 2};
  EXPECT_EQ(func.Get("MojiRange", range), Variant{Array::List({u"a", u"b"})});

  // The text first cannot become a number. The error must keep its number and description through
  // the HRESULT and back into an Error.
  const Variant wrong[] = {u"a,", u"first", 2};
  const auto mismatch = CarryOn([&] { func.Get("MojiRange", wrong); });
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->Number(), kTypeMismatch);
  EXPECT_EQ(mismatch->Description(), Error(kTypeMismatch).Description());
  EXPECT_EQ(CarryOn([&] { func.Get("Nothing", {}); }).value().Number(), kUnknownMember);
  // MojiRange is a method, so assigning to it counts as an unknown member, just like a name that
  // does not exist.
  EXPECT_EQ(CarryOn([&] { func.Put("MojiRange", {}, 1); }).value().Number(), kUnknownMember);
}

TEST_F(ComServer, StaysLoadedForInstancesFactoriesAndLocks) {
  auto func = Create(u"Func");
  // S_FALSE means that something still needs the library, S_OK that it may go.
  EXPECT_EQ(CanUnload(), S_FALSE);
  func.Reset();
  EXPECT_EQ(CanUnload(), S_OK);
  // A client may keep a factory to make its instances later, and its code must not go meanwhile.
  auto factory = Factory(kFunc);
  EXPECT_EQ(CanUnload(), S_FALSE);
  factory.Reset();
  EXPECT_EQ(CanUnload(), S_OK);
  // The temporary factory is gone after this statement, so the lock alone keeps the library
  // loaded. Another factory can undo it, because the count belongs to the library. The destructor
  // checks that it is back to zero.
  Factory(kFunc)->LockServer(TRUE);
  EXPECT_EQ(CanUnload(), S_FALSE);
  Factory(kFunc)->LockServer(FALSE);
}

}  // namespace
}  // namespace tarvelo::win32
