// Making automation objects out of plain structs and tables of their members.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "runtime/convert.h"
#include "runtime/object.h"
#include "spreadsheet/call_log.h"
#include "spreadsheet/model/application.h"
#include "spreadsheet/model/refusal.h"

namespace standin {

// What all the objects of one spreadsheet share.
struct Host {
  explicit Host(int version) : application(version) {}

  Application application;
  CallLog calls;
};

using HostPtr = std::shared_ptr<Host>;

// The base of the structs that stand behind the objects. Each has a static `Members()`.
struct Subject {
  HostPtr host;

  Application& App() const { return host->application; }
  // Runs before every call; a struct whose part of the model can vanish hides it with its own.
  void CheckAlive() const {}
  // Likewise hidden by those that a macro may compare with Is.
  const void* Identity() const { return nullptr; }
};

// The arguments of a call, counted from 0. Reading one that was left out is an error.
class Args {
 public:
  explicit Args(tarvelo::Arguments arguments) : arguments_(arguments) {}

  bool Has(size_t index) const {
    return index < arguments_.size() && !arguments_[index].IsMissing();
  }
  const Variant& operator[](size_t index) const;
  int32_t Int(size_t index) const { return tarvelo::ToInt32((*this)[index]); }
  int32_t IntOr(size_t index, int32_t otherwise) const {
    return Has(index) ? Int(index) : otherwise;
  }
  bool BoolOr(size_t index, bool otherwise) const;
  float Single(size_t index) const;
  Point PointAt(size_t index) const { return {Single(index), Single(index + 1)}; }
  Text String(size_t index) const { return tarvelo::ToText((*this)[index]); }
  tarvelo::Arguments From(size_t index) const { return arguments_.subspan(index); }

 private:
  tarvelo::Arguments arguments_;
};

// These refuse a value that the property does not take.
int32_t OneOf(const Variant& value, std::initializer_list<int32_t> allowed);
double Between(const Variant& value, double least, double most);
// Also refuses infinity and what is not a number.
float FiniteSingle(const Variant& value);

// An item of a list by an index from 1.
template <class T>
const T& ItemAt(const std::vector<T>& items, int32_t index, int32_t error_number) {
  if (index < 1 || index > std::ssize(items)) throw tarvelo::Error(error_number);
  return items[index - 1];
}

// What several cells or shapes have in common, or Null where they differ.
template <class Items, class Read>
Variant Common(const Items& items, const Read& read) {
  Variant first = read(items.front());
  for (const auto& item : items) {
    if (Variant{read(item)} != first) return tarvelo::Null{};
  }
  return first;
}

struct Member {
  enum class Kind {
    kProperty,
    // Hands its arguments to the default member of the object that it gives, as in Cells(1, 2).
    kCollection,
    kAction,
  };

  std::string_view name;
  Kind kind = Kind::kProperty;
  size_t most_arguments = 0;
  std::function<Variant(Subject&, const Args&)> get;
  std::function<void(Subject&, const Args&, const Variant&)> put;
};

class MemberTable {
 public:
  explicit MemberTable(std::string_view class_name) : class_name_(class_name) {}

  std::string_view ClassName() const { return class_name_; }
  // The empty name is the default member. Fails for an unknown name.
  const Member& Find(std::string_view name) const;
  void SetDefault(std::string_view name);

 protected:
  void Add(Member member);

 private:
  std::string_view class_name_;
  std::unordered_map<std::string, Member> members_;
};

// A getter takes (Self&), or (Self&, const Args&) if it has arguments, and may return nothing.
// A setter takes (Self&, const Variant&), or (Self&, const Args&, const Variant&).
template <class Self>
class Class : public MemberTable {
 public:
  using MemberTable::MemberTable;

  template <class Get>
  void ReadOnly(std::string_view name, Get get) {
    Add({name, Member::Kind::kProperty, 0, Getter(get)});
  }
  template <class Get, class Put>
  void Property(std::string_view name, Get get, Put put, size_t most_arguments = 0) {
    Add({name, Member::Kind::kProperty, most_arguments, Getter(get), Setter(put)});
  }
  template <class Get>
  void Collection(std::string_view name, Get get) {
    Add({name, Member::Kind::kCollection, 0, Getter(get)});
  }
  // A member with arguments that changes nothing.
  template <class Get>
  void Query(std::string_view name, size_t most_arguments, Get get) {
    Add({name, Member::Kind::kProperty, most_arguments, Getter(get)});
  }
  template <class Get>
  void Action(std::string_view name, size_t most_arguments, Get get) {
    Add({name, Member::Kind::kAction, most_arguments, Getter(get)});
  }
  // Count, and Item as the default member.
  template <class Count, class Item>
  void Items(Count count, Item item) {
    ReadOnly("Count", [count](Self& self) { return static_cast<int32_t>(count(self)); });
    Query("Item", 1, item);
    SetDefault("Item");
  }
  // A flag, whole number or text that is a field of `self.Target()` and takes any value.
  template <class Owner, class T>
  void Field(std::string_view name, T Owner::*field) {
    Property(
        name, [field](Self& self) { return self.Target().*field; },
        [field](Self& self, const Variant& value) { Assign(self.Target().*field, value); });
  }

 private:
  static void Assign(bool& field, const Variant& value) { field = tarvelo::ToBool(value); }
  static void Assign(int32_t& field, const Variant& value) { field = tarvelo::ToInt32(value); }
  static void Assign(Text& field, const Variant& value) { field = tarvelo::ToText(value); }

  template <class Get>
  static auto Getter(Get get) {
    return [get](Subject& subject, const Args& arguments) -> Variant {
      const auto run = [&] {
        if constexpr (std::is_invocable_v<Get, Self&>) {
          return std::invoke(get, static_cast<Self&>(subject));
        } else {
          return std::invoke(get, static_cast<Self&>(subject), arguments);
        }
      };
      if constexpr (std::is_void_v<decltype(run())>) {
        run();
        return {};
      } else {
        return run();
      }
    };
  }

  template <class Put>
  static auto Setter(Put put) {
    return [put](Subject& subject, const Args& arguments, const Variant& value) {
      if constexpr (std::is_invocable_v<Put, Self&, const Variant&>) {
        std::invoke(put, static_cast<Self&>(subject), value);
      } else {
        std::invoke(put, static_cast<Self&>(subject), arguments, value);
      }
    };
  }
};

// Looks members up, checks their arguments and records the calls.
class AutomationObject : public tarvelo::Object {
 public:
  // The class name is the table's own unless one is given.
  AutomationObject(const MemberTable& members, std::string_view class_name);

  Variant Get(std::string_view name, tarvelo::Arguments arguments) final;
  void Put(std::string_view name, tarvelo::Arguments arguments, const Variant& value) final;
  Text TypeName() final;
  // The same for all objects that stand for one application, workbook or sheet; else null.
  virtual const void* Identity() const = 0;

 private:
  virtual Subject& Behind() = 0;
  virtual void CheckAlive() = 0;

  const Member& BeginCall(std::string_view name);
  Variant Read(const Member& member, tarvelo::Arguments arguments);
  void ReportChange();

  const MemberTable& members_;
  std::string_view class_name_;
};

template <class Self>
class Instance final : public AutomationObject {
 public:
  Instance(Self subject, std::string_view class_name)
      : AutomationObject(Table(), class_name), self(std::move(subject)) {}

  const void* Identity() const override { return self.Identity(); }

  Self self;

 private:
  static const MemberTable& Table() {
    static const Class<Self> kTable = Self::Members();
    return kTable;
  }
  Subject& Behind() override { return self; }
  void CheckAlive() override { self.CheckAlive(); }
};

template <class Self>
Variant Expose(Self self, std::string_view class_name = {}) {
  return tarvelo::ObjectPtr{std::make_shared<Instance<Self>>(std::move(self), class_name)};
}

// The struct behind an object that comes back as an argument.
template <class Self>
Self& Unwrap(const Variant& value) {
  auto* instance = dynamic_cast<Instance<Self>*>(value.AsObject().get());
  if (!instance) throw tarvelo::Error(tarvelo::kTypeMismatch);
  instance->self.CheckAlive();
  return instance->self;
}

inline Variant Nothing() { return tarvelo::ObjectPtr{}; }

}  // namespace standin
