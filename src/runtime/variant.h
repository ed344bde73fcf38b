// The value that crosses a late-bound call.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "runtime/date.h"
#include "runtime/text.h"

namespace tarvelo {

class Array;
class Object;
// A null pointer is automation's Nothing.
using ObjectPtr = std::shared_ptr<Object>;

struct Empty {
  bool operator==(const Empty&) const = default;
};
// What Excel answers when the cells of a range differ in the property asked for.
struct Null {
  bool operator==(const Null&) const = default;
};
// An optional argument that is left out.
struct Missing {
  bool operator==(const Missing&) const = default;
};
// A cell's error value, such as 2007 for #DIV/0!.
struct CellError {
  int32_t code = 0;
  bool operator==(const CellError&) const = default;
};

class Variant {
 public:
  enum class Kind {
    kEmpty,
    kNull,
    kMissing,
    kBool,
    kInt32,
    kSingle,
    kDouble,
    kDate,
    kText,
    kCellError,
    kObject,
    kArray
  };

  // NOLINTBEGIN(google-explicit-constructor): any of these values is a variant.
  Variant();
  Variant(Empty);
  Variant(Null);
  Variant(Missing);
  Variant(bool value);
  Variant(int32_t value);
  Variant(float value);
  Variant(double value);
  Variant(Date value);
  Variant(Text value);
  Variant(TextView value);
  Variant(const char16_t* value);
  Variant(CellError value);
  Variant(ObjectPtr value);
  Variant(Array value);
  // NOLINTEND(google-explicit-constructor)
  // Any other pointer would silently become a flag.
  Variant(const void*) = delete;

  // Out of line, so that the many users of this header do not each compile them.
  Variant(const Variant&);
  Variant(Variant&&) noexcept;
  Variant& operator=(const Variant&);
  Variant& operator=(Variant&&) noexcept;
  ~Variant();

  Kind GetKind() const;
  bool IsEmpty() const { return GetKind() == Kind::kEmpty; }
  bool IsNull() const { return GetKind() == Kind::kNull; }
  bool IsMissing() const { return GetKind() == Kind::kMissing; }
  bool IsBool() const { return GetKind() == Kind::kBool; }
  bool IsText() const { return GetKind() == Kind::kText; }
  bool IsCellError() const { return GetKind() == Kind::kCellError; }
  bool IsObject() const { return GetKind() == Kind::kObject; }
  bool IsArray() const { return GetKind() == Kind::kArray; }
  // A whole, single or double number; see IsNumeric for values that convert to one.
  bool IsNumber() const;

  // The value if it has exactly this type, or null. For conversions see runtime/convert.h.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value_);
  }
  // Fails with "object required" for any other kind; the pointer may be null.
  const ObjectPtr& AsObject() const;
  // Fails with a type mismatch for any other kind.
  const Array& AsArray() const;

  // Equal kinds and values; the three kinds of number compare by value with one another.
  bool operator==(const Variant& other) const;

 private:
  std::variant<Empty, Null, Missing, bool, int32_t, float, double, Date, Text, CellError, ObjectPtr,
               std::shared_ptr<const Array>>
      value_;
};

// A list or table of variants. An index outside the bounds is a subscript error.
class Array {
 public:
  static Array List(std::vector<Variant> items, int base = 0);
  // Excel's blocks of cells have base 1.
  static Array Table(int rows, int columns, int base);

  bool IsTable() const { return is_table_; }
  // The first index of every dimension.
  int Base() const { return base_; }
  // A list has one row for each item, and one column.
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  const Variant& At(int index) const;
  const Variant& At(int row, int column) const;
  Variant& At(int row, int column);
  // Every item, row by row.
  const std::vector<Variant>& Items() const { return items_; }

  bool operator==(const Array& other) const;

 private:
  Array() = default;
  size_t Offset(int row, int column) const;

  bool is_table_ = false;
  int base_ = 0;
  int rows_ = 0;
  int columns_ = 1;
  std::vector<Variant> items_;
};

}  // namespace tarvelo
