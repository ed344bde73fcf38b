// Variants and their arrays.
#include "runtime/variant.h"

#include <utility>

#include "runtime/convert.h"
#include "runtime/error.h"

namespace tarvelo {

// Stores one automation value in a std::variant and keeps lists and tables of such values in one
// flat vector. GetKind reads the index of the held alternative, and the kind tests and the two As
// accessors rest on it. An array sits behind a shared pointer, while Array itself turns a row and
// column into a vector position through Offset, which also refuses an index outside the bounds.
Variant::Variant() = default;
Variant::Variant(Empty value) : value_(value) {}
Variant::Variant(Null value) : value_(value) {}
Variant::Variant(Missing value) : value_(value) {}
Variant::Variant(bool value) : value_(value) {}
Variant::Variant(int32_t value) : value_(value) {}
Variant::Variant(float value) : value_(value) {}
Variant::Variant(double value) : value_(value) {}
Variant::Variant(Date value) : value_(value) {}
Variant::Variant(Text value) : value_(std::move(value)) {}
Variant::Variant(TextView value) : value_(Text(value)) {}
Variant::Variant(const char16_t* value) : value_(Text(value)) {}
Variant::Variant(CellError value) : value_(value) {}
Variant::Variant(ObjectPtr value) : value_(std::move(value)) {}
// Copies of the variant share this one block of items, which is const because a change would show
// in all of them.
Variant::Variant(Array value) : value_(std::make_shared<const Array>(std::move(value))) {}

Variant::Variant(const Variant&) = default;
Variant::Variant(Variant&&) noexcept = default;
Variant& Variant::operator=(const Variant&) = default;
Variant& Variant::operator=(Variant&&) noexcept = default;
Variant::~Variant() = default;

// The kinds are listed in the order of the alternatives.
Variant::Kind Variant::GetKind() const { return static_cast<Kind>(value_.index()); }

bool Variant::IsNumber() const {
  const Kind kind = GetKind();
  return kind == Kind::kInt32 || kind == Kind::kSingle || kind == Kind::kDouble;
}

const ObjectPtr& Variant::AsObject() const {
  if (!IsObject()) throw Error(kObjectRequired);
  return std::get<ObjectPtr>(value_);
}

const Array& Variant::AsArray() const {
  if (!IsArray()) throw Error(kTypeMismatch);
  return *std::get<std::shared_ptr<const Array>>(value_);
}

bool Variant::operator==(const Variant& other) const {
  // An int32 1 equals a double 1.0 here, although value_ holds different alternatives for them.
  if (IsNumber() && other.IsNumber()) return ToDouble(*this) == ToDouble(other);
  // Comparing value_ would compare the pointers, so two separate arrays with equal items would
  // differ.
  if (IsArray() && other.IsArray()) return AsArray() == other.AsArray();
  return value_ == other.value_;
}

Array Array::List(std::vector<Variant> items, int base) {
  Array list;
  list.base_ = base;
  // Taken before the move below empties the vector.
  list.rows_ = static_cast<int>(items.size());
  list.items_ = std::move(items);
  return list;
}

Array Array::Table(int rows, int columns, int base) {
  if (rows < 0 || columns < 0) throw Error(kSubscriptOutOfRange);
  // The product is formed in 64 bits: 65536 rows by 65536 columns would overflow an int.
  if (int64_t{rows} * columns > INT32_MAX) throw Error(kOutOfMemory);
  Array table;
  table.is_table_ = true;
  table.base_ = base;
  table.rows_ = rows;
  table.columns_ = columns;
  table.items_.resize(static_cast<size_t>(rows) * columns);
  return table;
}

size_t Array::Offset(int row, int column) const {
  if (row < base_ || row - base_ >= rows_ || column < base_ || column - base_ >= columns_) {
    throw Error(kSubscriptOutOfRange);
  }
  // With base 1 and two columns, row 3 and column 2 give 2 * 2 + 1 = 5.
  return static_cast<size_t>(row - base_) * columns_ + (column - base_);
}

const Variant& Array::At(int index) const {
  if (is_table_) throw Error(kSubscriptOutOfRange);
  // A list has one column, whose index is the base.
  return items_[Offset(index, base_)];
}

const Variant& Array::At(int row, int column) const { return items_[Offset(row, column)]; }
Variant& Array::At(int row, int column) { return items_[Offset(row, column)]; }

bool Array::operator==(const Array& other) const = default;

}  // namespace tarvelo
