// Values on their way into and out of COM.
#include "win32/com_variant.h"

#include <limits>
#include <vector>

#include "runtime/scope.h"
#include "win32/com_error.h"

namespace tarvelo::win32 {
namespace {

// Converts VARIANTs to Variant values and back, nested ones by recursion. FromCom first resolves
// references, then arrays, then switches on the plain type; the items of an array go back through
// it as references into the locked memory, so they follow the same rules as lone values. ToCom
// builds the opposite way and hands each array slot its contents. One ObjectMapper is passed down
// through all levels, and null objects are settled here before it is asked.
ComVariant Converted(const VARIANT& value, VARTYPE type) {
  ComVariant converted;
  Check(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type));
  return converted;
}

Variant FromWholeNumber(const VARIANT& value) {
  using Limits = std::numeric_limits<int32_t>;
  // A double holds every 32-bit value exactly, so the range test is exact: an unsigned 3000000000
  // stays a double, while 70000 becomes an int32_t.
  const double number = Converted(value, VT_R8).dblVal;
  if (number < Limits::min() || number > Limits::max()) return number;
  return static_cast<int32_t>(number);
}

Variant FromErrorCode(SCODE code) {
  // COM passes an omitted argument as this error code. Other codes keep their low 16 bits:
  // 0x800A07FA becomes cell error 2042.
  if (code == DISP_E_PARAMNOTFOUND) return Missing{};
  return CellError{HRESULT_CODE(code)};
}

Variant FromObject(IUnknown* object, ObjectMapper& objects) {
  if (!object) return ObjectPtr{};
  const auto dispatch = Query<IDispatch>(object);
  if (!dispatch) throw Error(kTypeMismatch);
  return objects.FromDispatch(dispatch.Get());
}

struct Dimension {
  int first = 0;
  int count = 0;
};

Dimension DimensionOf(SAFEARRAY* array, UINT dimension) {
  LONG first = 0;
  LONG last = 0;
  Check(SafeArrayGetLBound(array, dimension, &first));
  Check(SafeArrayGetUBound(array, dimension, &last));
  // Both bounds are inclusive: 1 to 5 makes 5 items, and an empty array with bounds 0 to -1 makes
  // 0.
  return {first, last - first + 1};
}

// A safe array lies in memory column by column.
size_t Offset(int row, int column, int rows) { return static_cast<size_t>(column) * rows + row; }

Array FromSafeArray(SAFEARRAY* array, VARTYPE item_type, ObjectMapper& objects) {
  // A macro's dynamic array that has not been given a size.
  if (!array || array->cDims == 0) return Array::List({});
  if (array->cDims > 2) throw Error(kTypeMismatch);

  Check(SafeArrayLock(array));
  // Reading an item can throw, and the array must be unlocked then too. While locked, its data
  // stays in place.
  const ScopeExit unlock{[array] { SafeArrayUnlock(array); }};
  const auto item = [&](size_t offset) {
    // A plain VARIANT, not a ComVariant: it only borrows the element, which still belongs to the
    // array.
    VARIANT reference{};
    reference.vt = VT_BYREF | item_type;
    reference.byref = static_cast<char*>(array->pvData) + offset * array->cbElements;
    return FromCom(reference, objects);
  };

  // COM counts dimensions from 1, and the first one is the rows.
  const auto [base, rows] = DimensionOf(array, 1);
  if (array->cDims == 1) {
    std::vector<Variant> items;
    items.reserve(rows);
    for (int row = 0; row < rows; ++row) items.push_back(item(row));
    return Array::List(std::move(items), base);
  }
  // A table has a single base, so the rows' lower bound serves the columns too: (1 To 2, 0 To 3)
  // arrives with columns 1 to 4.
  Array table = Array::Table(rows, DimensionOf(array, 2).count, base);
  for (int column = 0; column < table.Columns(); ++column) {
    for (int row = 0; row < rows; ++row) {
      table.At(base + row, base + column) = item(Offset(row, column, rows));
    }
  }
  return table;
}

Variant FromReference(const VARIANT& value, ObjectMapper& objects) {
  if (!value.byref) throw Error(kInvalidArgument);
  // The variant pointed to may itself hold an array or another reference, so it starts again from
  // the top.
  if (value.vt == (VT_BYREF | VT_VARIANT)) return FromCom(*value.pvarVal, objects);
  ComVariant copy;
  // The copy is no longer a reference, which ends the recursion, and it frees itself on return.
  Check(VariantCopyInd(&copy, const_cast<VARIANT*>(&value)));
  return FromCom(copy, objects);
}

ComVariant ToSafeArray(const Array& array, ObjectMapper& objects) {
  SAFEARRAYBOUND bounds[] = {{static_cast<ULONG>(array.Rows()), array.Base()},
                             {static_cast<ULONG>(array.Columns()), array.Base()}};
  ComVariant result;
  result.parray = SafeArrayCreate(VT_VARIANT, array.IsTable() ? 2 : 1, bounds);
  if (!result.parray) throw Error(kOutOfMemory);
  // Set only once the array exists. From here on the result owns it, so a throw while filling
  // frees it with the slots done so far; the others are still empty variants.
  result.vt = VT_ARRAY | VT_VARIANT;

  auto* slots = static_cast<VARIANT*>(result.parray->pvData);
  auto item = array.Items().begin();
  for (int row = 0; row < array.Rows(); ++row) {
    for (int column = 0; column < array.Columns(); ++column) {
      // Items come row by row but are stored by column: in a table of 2 rows and 3 columns, the
      // second item (row 0, column 1) goes to slot 2. Detach leaves the slot as the owner.
      slots[Offset(row, column, array.Rows())] = ToCom(*item++, objects).Detach();
    }
  }
  return result;
}

}  // namespace

Variant FromCom(const VARIANT& value, ObjectMapper& objects) {
  // Must precede the array test: a value can carry both flags, and then holds a pointer to the
  // array pointer.
  if (value.vt & VT_BYREF) return FromReference(value, objects);
  if (value.vt & VT_ARRAY) return FromSafeArray(value.parray, value.vt & VT_TYPEMASK, objects);
  switch (value.vt) {
    case VT_EMPTY:
      return Empty{};
    case VT_NULL:
      return Null{};
    case VT_BOOL:
      return value.boolVal != VARIANT_FALSE;
    case VT_I4:
      return static_cast<int32_t>(value.lVal);
    case VT_I1:
    case VT_I2:
    case VT_I8:
    case VT_INT:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_UINT:
      return FromWholeNumber(value);
    case VT_R4:
      return value.fltVal;
    case VT_R8:
      return value.dblVal;
    case VT_CY:
    case VT_DECIMAL:
      return Converted(value, VT_R8).dblVal;
    case VT_DATE:
      return Date{value.date};
    case VT_BSTR:
      return FromBstr(value.bstrVal);
    case VT_ERROR:
      return FromErrorCode(value.scode);
    case VT_DISPATCH:
      return value.pdispVal ? objects.FromDispatch(value.pdispVal) : ObjectPtr{};
    case VT_UNKNOWN:
      return FromObject(value.punkVal, objects);
    default:
      throw Error(kTypeMismatch);
  }
}

ComVariant ToCom(const Variant& value, ObjectMapper& objects) {
  ComVariant result;
  switch (value.GetKind()) {
    case Variant::Kind::kEmpty:
      break;
    case Variant::Kind::kNull:
      result.vt = VT_NULL;
      break;
    case Variant::Kind::kMissing:
      result.scode = DISP_E_PARAMNOTFOUND;
      result.vt = VT_ERROR;
      break;
    case Variant::Kind::kBool:
      result.boolVal = *value.If<bool>() ? VARIANT_TRUE : VARIANT_FALSE;
      result.vt = VT_BOOL;
      break;
    case Variant::Kind::kInt32:
      result.lVal = *value.If<int32_t>();
      result.vt = VT_I4;
      break;
    case Variant::Kind::kSingle:
      result.fltVal = *value.If<float>();
      result.vt = VT_R4;
      break;
    case Variant::Kind::kDouble:
      result.dblVal = *value.If<double>();
      result.vt = VT_R8;
      break;
    case Variant::Kind::kDate:
      result.date = value.If<Date>()->serial;
      result.vt = VT_DATE;
      break;
    case Variant::Kind::kText:
      // The contents are made before the type is set. If making them throws, the result is still
      // VT_EMPTY and its destructor frees nothing.
      result.bstrVal = Bstr(*value.If<Text>()).Detach();
      result.vt = VT_BSTR;
      break;
    case Variant::Kind::kCellError:
      // The reverse of FromErrorCode: 2042 becomes 0x800A07FA.
      result.scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, value.If<CellError>()->code);
      result.vt = VT_ERROR;
      break;
    case Variant::Kind::kObject:
      // Nothing crosses as a null pointer that still has the object type. Detach passes the
      // reference on to the result.
      result.pdispVal = value.AsObject() ? objects.ToDispatch(value.AsObject()).Detach() : nullptr;
      result.vt = VT_DISPATCH;
      break;
    case Variant::Kind::kArray:
      return ToSafeArray(value.AsArray(), objects);
  }
  return result;
}

}  // namespace tarvelo::win32
