// Values on their way into and out of COM.
#pragma once

#include "runtime/variant.h"
#include "win32/com.h"

namespace tarvelo::win32 {

// How the objects inside values cross. Neither function is asked about Nothing.
class ObjectMapper {
 public:
  virtual ~ObjectMapper() = default;

  virtual ComPtr<IDispatch> ToDispatch(const ObjectPtr& object) = 0;
  virtual ObjectPtr FromDispatch(IDispatch* dispatch) = 0;
};

// Follows references. Small whole numbers become 32-bit ones; currency, decimals and whole numbers
// beyond 32 bits become doubles. An array may have one or two dimensions.
Variant FromCom(const VARIANT& value, ObjectMapper& objects);
// Arrays become arrays of variants.
ComVariant ToCom(const Variant& value, ObjectMapper& objects);

}  // namespace tarvelo::win32
