// Making automation objects out of plain structs and tables of their members.
#include "spreadsheet/automation/dispatch.h"

#include <cmath>

namespace standin {
namespace {

using tarvelo::Error;

// Carries out the calls that reach an automation object. Get and Put find the member in the table
// of the object's class, log the call, check that the subject is still alive, and then run the
// stored getter or setter with the arguments wrapped in Args. Puts and actions finish by reporting
// a change through a hook. The table is shared by the objects of a class, while each object has
// its own subject behind it.
constexpr TextView kBadValue = u"プロパティにこの値は設定できません。";

// Add and Find both pass names through this, which makes lookup ignore case. Only A to Z are
// changed.
std::string LowerCase(std::string_view name) {
  std::string lower{name};
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

// Catches too many arguments only; one too few shows up when Args reads it.
void CheckCount(const Member& member, tarvelo::Arguments arguments) {
  if (arguments.size() > member.most_arguments) throw Error(tarvelo::kWrongArgumentCount);
}

AutomationObject& ObjectIn(const Variant& value) {
  auto* object =
      value.IsObject() ? dynamic_cast<AutomationObject*>(value.AsObject().get()) : nullptr;
  // Plain values, empty object pointers and objects of other kinds all end here.
  if (!object) throw Error(tarvelo::kWrongArgumentCount);
  return *object;
}

}  // namespace

const Variant& Args::operator[](size_t index) const {
  if (!Has(index)) throw Error(tarvelo::kArgumentNotOptional);
  return arguments_[index];
}

bool Args::BoolOr(size_t index, bool otherwise) const {
  return Has(index) ? tarvelo::ToBool((*this)[index]) : otherwise;
}

float Args::Single(size_t index) const { return FiniteSingle((*this)[index]); }

int32_t OneOf(const Variant& value, std::initializer_list<int32_t> allowed) {
  const int32_t number = tarvelo::ToInt32(value);
  if (std::find(allowed.begin(), allowed.end(), number) == allowed.end()) Refuse(kBadValue);
  return number;
}

double Between(const Variant& value, double least, double most) {
  const double number = tarvelo::ToDouble(value);
  // Written as a negation so that NaN, which fails both comparisons, is refused as well.
  if (!(number >= least && number <= most)) Refuse(kBadValue);
  return number;
}

float FiniteSingle(const Variant& value) {
  if (!std::isfinite(tarvelo::ToDouble(value))) RefuseArgument();
  return tarvelo::ToSingle(value);
}

const Member& MemberTable::Find(std::string_view name) const {
  const auto found = members_.find(LowerCase(name));
  if (found == members_.end()) {
    const std::string full_name = std::string{class_name_}.append(".").append(name);
    throw Error(tarvelo::kUnknownMember,
                tarvelo::FromUtf8(full_name).append(u" はサポートされていません。"));
  }
  return found->second;
}

// Stores a copy under the empty key, so the member must be added first, and adding it again later
// does not alter the default.
void MemberTable::SetDefault(std::string_view name) { members_.insert_or_assign({}, Find(name)); }

void MemberTable::Add(Member member) {
  std::string key = LowerCase(member.name);
  members_.insert_or_assign(std::move(key), std::move(member));
}

// The table and the class name are not copied and must outlive the object.
AutomationObject::AutomationObject(const MemberTable& members, std::string_view class_name)
    : members_(members), class_name_(class_name.empty() ? members.ClassName() : class_name) {}

Variant AutomationObject::Get(std::string_view name, tarvelo::Arguments arguments) {
  const Member& member = BeginCall(name);
  Variant result = Read(member, arguments);
  if (member.kind == Member::Kind::kAction) ReportChange();
  return result;
}

void AutomationObject::Put(std::string_view name, tarvelo::Arguments arguments,
                           const Variant& value) {
  const Member& member = BeginCall(name);
  if (member.put) {
    CheckCount(member, arguments);
    member.put(Behind(), Args{arguments}, value);
  } else {
    // A value given to an object goes to its default member, as in Cells(1, 2) = 3.
    if (member.kind == Member::Kind::kAction) throw Error(tarvelo::kUnknownMember);
    // An action was turned away above because Read would run it. The holder keeps the object alive
    // until its default member has taken the value.
    const Variant holder = Read(member, arguments);
    AutomationObject& object = ObjectIn(holder);
    const Member& default_member = object.members_.Find({});
    if (!default_member.put) throw Error(tarvelo::kUnknownMember);
    default_member.put(object.Behind(), Args{{}}, value);
  }
  ReportChange();
}

Text AutomationObject::TypeName() { return tarvelo::FromUtf8(class_name_); }

const Member& AutomationObject::BeginCall(std::string_view name) {
  const Member& member = members_.Find(name);
  // Logged after the lookup but before the check, so a call on a vanished object is recorded and
  // an unknown name is not.
  Behind().host->calls.Record(class_name_, member.name);
  CheckAlive();
  return member;
}

Variant AutomationObject::Read(const Member& member, tarvelo::Arguments arguments) {
  if (member.kind == Member::Kind::kCollection && !arguments.empty()) {
    // For Cells(1, 2) this reads Cells without arguments, which ends the recursion, and then
    // passes 1 and 2 to the default member of the result. These inner steps are not logged.
    const Variant collection = Read(member, {});
    AutomationObject& object = ObjectIn(collection);
    return object.Read(object.members_.Find({}), arguments);
  }
  CheckCount(member, arguments);
  return member.get(Behind(), Args{arguments});
}

void AutomationObject::ReportChange() {
  if (const auto& changed = Behind().App().hooks.changed) changed();
}

}  // namespace standin
