// Shows Objects to COM callers as IDispatch, no more forgiving than Excel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/object.h"
#include "win32/com_variant.h"

namespace tarvelo::workbench {

// Must outlive every reference that it hands out.
class Exposer : public win32::ObjectMapper {
 public:
  // While a caller holds an object, that object is always the same IDispatch.
  win32::ComPtr<IDispatch> ToDispatch(const ObjectPtr& object) override;
  ObjectPtr FromDispatch(IDispatch* dispatch) override;

  // How many objects COM callers hold.
  int HeldObjects() const { return static_cast<int>(exposed_.size()); }

 private:
  class Exposed;
  struct Member {
    Text class_name;
    std::string name;
  };

  DISPID IdOf(const Text& class_name, TextView member);
  // Null for an id that was given out for another class.
  const Member* MemberOf(const Text& class_name, DISPID id) const;
  win32::ComPtr<ITypeInfo> TypeOf(const Text& class_name);

  std::map<const void*, IDispatch*> exposed_;
  std::vector<Member> members_;
  std::map<Text, DISPID> ids_;
  std::map<Text, win32::ComPtr<ITypeInfo>> types_;
};

// Makes an object the running instance of a class, for as long as this lives.
class RunningInstance {
 public:
  RunningInstance(const Text& prog_id, IDispatch* object);
  RunningInstance(const RunningInstance&) = delete;
  RunningInstance& operator=(const RunningInstance&) = delete;
  ~RunningInstance();

 private:
  DWORD registration_ = 0;
};

}  // namespace tarvelo::workbench
