// The bridge to Excel: a foreign IDispatch seen as an Object.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/object.h"
#include "win32/com_variant.h"

namespace tarvelo::win32 {

// The mapper of a client that has no objects of its own: whatever arrives becomes a DispatchObject,
// and only those can be sent.
ObjectMapper& ForeignObjects();

class DispatchObject : public Object {
 public:
  // The mapper must outlive the object.
  explicit DispatchObject(IDispatch* dispatch, ObjectMapper& objects = ForeignObjects());

  Variant Get(std::string_view member, Arguments arguments) override;
  void Put(std::string_view member, Arguments arguments, const Variant& value) override;
  Text TypeName() override;

  const ComPtr<IDispatch>& Dispatch() const { return dispatch_; }

 private:
  DISPID IdOf(std::string_view member);
  void Invoke(std::string_view member, WORD flags, DISPPARAMS& parameters, VARIANT* result);

  ComPtr<IDispatch> dispatch_;
  ObjectMapper& objects_;
  // For this object alone: another class may number the same names differently.
  std::map<std::string, DISPID, std::less<>> ids_;
};

}  // namespace tarvelo::win32
