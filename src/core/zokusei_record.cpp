// Reading and writing the fields of a preset record.
#include "core/zokusei_record.h"

#include "core/lists.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {
namespace {

// Splits a comma-terminated preset line into texts, hands them out by field number and joins them
// again. Conversion happens in the typed getters, so a bad value shows only when its field is
// read. All getters pass through Get, which holds the bounds check.
constexpr TextView kFieldEnd = u",";

constexpr size_t Position(ZokuseiField field) { return static_cast<size_t>(field) - 1; }

}  // namespace

std::vector<ZokuseiField> ZokuseiFields(ZokuseiField first, ZokuseiField last) {
  std::vector<ZokuseiField> fields;
  for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
    fields.push_back(static_cast<ZokuseiField>(number));
  }
  return fields;
}

ZokuseiRecord ZokuseiRecord::Parse(TextView line) {
  ZokuseiRecord record;
  record.fields_ = SplitFields(line);
  const size_t last_comma = line.rfind(kFieldEnd);
  // For "a,b,c" the tail is "c", and for "a,b," it is empty. A line without a comma is all tail.
  record.tail_ = last_comma == TextView::npos ? line : line.substr(last_comma + 1);
  return record;
}

ZokuseiRecord ZokuseiRecord::ParseLineAttrString(TextView attributes) {
  // The added comma closes an empty name field, so "3,1," is parsed as ",3,1," and the 3 lands in
  // kColorIndex.
  return Parse(kFieldEnd + attributes);
}

bool ZokuseiRecord::Has(ZokuseiField field) const { return Position(field) < fields_.size(); }

const Text& ZokuseiRecord::Get(ZokuseiField field) const {
  if (!Has(field)) throw Error(kSubscriptOutOfRange);
  return fields_[Position(field)];
}

bool ZokuseiRecord::GetFlag(ZokuseiField field) const { return GetWhole(field) != 0; }

int32_t ZokuseiRecord::GetWhole(ZokuseiField field) const { return ToInt32(Get(field)); }

float ZokuseiRecord::GetSingle(ZokuseiField field) const { return ToSingle(Get(field)); }

void ZokuseiRecord::Set(ZokuseiField field, TextView value) {
  // The value may be a view of another field, which growing the record would move.
  Text copy{value};
  if (!Has(field)) fields_.resize(Position(field) + 1);
  fields_[Position(field)] = std::move(copy);
}

void ZokuseiRecord::SetFlag(ZokuseiField field, bool on) { SetWhole(field, on ? 1 : 0); }

void ZokuseiRecord::SetWhole(ZokuseiField field, int32_t value) { Set(field, ToText(value)); }

void ZokuseiRecord::SetSingle(ZokuseiField field, float value) { Set(field, ToText(value)); }

Text ZokuseiRecord::Format() const { return JoinFields(fields_) + tail_; }

Text ZokuseiRecord::LineAttrString() const {
  Text attributes;
  for (const ZokuseiField field : ZokuseiFields(kFirstZokuseiValue, ZokuseiField::kSinBunkatu)) {
    // The stored flag is not looked at, so a registered -1 comes out as 1. A record that ends
    // before kSinBunkatu makes Get throw.
    attributes.append(field == ZokuseiField::kFixedFlag ? u"1" : Get(field)).append(kFieldEnd);
  }
  return attributes;
}

}  // namespace tarvelo
