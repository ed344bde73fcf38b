// Working out formulas: arithmetic, "&", comparisons, IF, ISERROR, SUM, MIN and MAX.
#include "spreadsheet/model/formula.h"

#include <array>
#include <cmath>
#include <numeric>
#include <span>

#include "runtime/convert.h"
#include "spreadsheet/model/number_format.h"
#include "spreadsheet/model/reference.h"

namespace standin {
namespace {

using Values = std::vector<Variant>;

struct Operator {
  TextView sign;
  int precedence;
};

// A longer sign comes before the shorter one that it starts with.
constexpr std::array<Operator, 12> kOperators{{{u"<>", 1},
                                               {u"<=", 1},
                                               {u">=", 1},
                                               {u"=", 1},
                                               {u"<", 1},
                                               {u">", 1},
                                               {u"&", 2},
                                               {u"+", 3},
                                               {u"-", 3},
                                               {u"*", 4},
                                               {u"/", 4},
                                               {u"^", 5}}};
constexpr int kComparison = 1;

std::optional<double> AsNumber(const Variant& value) {
  if (const bool* flag = value.If<bool>()) return *flag ? 1 : 0;
  if (value.IsEmpty() || tarvelo::IsNumeric(value)) return tarvelo::ToDouble(value);
  return std::nullopt;
}

Variant Calculate(char16_t sign, double left, double right) {
  if (sign == u'/' && right == 0) return kDivisionError;
  const double result = sign == u'+'   ? left + right
                        : sign == u'-' ? left - right
                        : sign == u'*' ? left * right
                        : sign == u'/' ? left / right
                                       : std::pow(left, right);
  return std::isfinite(result) ? Variant{result} : kNumberError;
}

// Numbers sort before texts, and texts before flags; an empty cell is of the other side's kind.
int Compare(const Variant& left, const Variant& right) {
  const auto rank = [](const Variant& value) {
    return value.IsBool() ? 2 : value.IsText() ? 1 : 0;
  };
  if (!left.IsEmpty() && !right.IsEmpty() && rank(left) != rank(right)) {
    return rank(left) - rank(right);
  }
  if (left.IsText() || right.IsText()) {
    return tarvelo::ToLower(ConstantText(left)).compare(tarvelo::ToLower(ConstantText(right)));
  }
  const double difference = *AsNumber(left) - *AsNumber(right);
  return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

Variant Apply(const Operator& operation, const Variant& left, const Variant& right) {
  if (left.IsCellError()) return left;
  if (right.IsCellError()) return right;
  if (left.IsArray() || right.IsArray()) return kValueError;
  if (operation.sign == u"&") return ConstantText(left).append(ConstantText(right));
  if (operation.precedence == kComparison) {
    const int order = Compare(left, right);
    return tarvelo::Contains(operation.sign, order < 0 ? u"<" : order > 0 ? u">" : u"=");
  }
  const auto first = AsNumber(left);
  const auto second = AsNumber(right);
  return first && second ? Calculate(operation.sign[0], *first, *second) : kValueError;
}

Variant Aggregate(TextView function, const Values& arguments) {
  std::vector<double> numbers;
  for (const Variant& argument : arguments) {
    for (const Variant& value :
         argument.IsArray() ? argument.AsArray().Items() : Values{argument}) {
      if (value.IsCellError()) return value;
      if (value.IsNumber()) numbers.push_back(tarvelo::ToDouble(value));
    }
  }
  if (numbers.empty() || function == u"SUM") {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0);
  }
  const auto [least, greatest] = std::minmax_element(numbers.begin(), numbers.end());
  return function == u"MIN" ? *least : *greatest;
}

Variant Choose(const Values& arguments) {
  if (arguments[0].IsCellError()) return arguments[0];
  const auto condition = AsNumber(arguments[0]);
  if (!condition) return kValueError;
  if (*condition != 0) return arguments[1];
  return arguments.size() > 2 ? arguments[2] : false;
}

Variant CallFunction(TextView function, const Values& arguments) {
  if (function == u"IF" && arguments.size() >= 2) return Choose(arguments);
  if (function == u"ISERROR" && arguments.size() == 1) return arguments[0].IsCellError();
  if (function == u"SUM" || function == u"MIN" || function == u"MAX") {
    return Aggregate(function, arguments);
  }
  return kNameError;
}

// Works the value out while it reads.
class Evaluator {
 public:
  Evaluator(TextView formula, CellPosition origin, const CellReader& read)
      : rest_(formula), origin_(origin), read_(read) {}

  std::optional<Variant> Formula() {
    Expect(u'=');
    const Variant value = Expression(kComparison);
    if (malformed_ || !rest_.empty()) return std::nullopt;
    if (value.IsArray()) return kValueError;
    return value.IsEmpty() ? 0.0 : value;
  }

 private:
  Variant Expression(int least_precedence) {
    Variant value = Operand();
    while (const Operator* operation = TakeOperator(least_precedence)) {
      value = Apply(*operation, value, Expression(operation->precedence + 1));
    }
    return value;
  }

  const Operator* TakeOperator(int least_precedence) {
    SkipBlanks();
    for (const Operator& operation : kOperators) {
      if (operation.precedence >= least_precedence && rest_.starts_with(operation.sign)) {
        rest_.remove_prefix(operation.sign.size());
        return &operation;
      }
    }
    return nullptr;
  }

  Variant Operand() {
    SkipBlanks();
    if (Take(rest_, u'+')) return Operand();
    if (Take(rest_, u'-')) return Apply({u"-", kComparison + 1}, 0.0, Operand());
    if (Take(rest_, u'"')) return RestOfQuotation();
    if (Take(rest_, u'(')) {
      Variant value = Expression(kComparison);
      Expect(u')');
      return value;
    }
    if (const auto reference = TakeR1C1(rest_, origin_)) return Cells(reference->cell);
    return NumberOrName();
  }

  Text RestOfQuotation() {
    Text text;
    for (; !rest_.empty(); rest_.remove_prefix(1)) {
      if (Take(rest_, u'"') && !rest_.starts_with(u'"')) return text;
      text += rest_[0];
    }
    malformed_ = true;
    return text;
  }

  Variant Cells(CellPosition first) {
    Area area = Area::Of(first);
    const bool is_block = Take(rest_, u':');
    if (is_block) {
      const auto last = TakeR1C1(rest_, origin_);
      malformed_ = malformed_ || !last;
      if (last) area = area.Around(Area::Of(last->cell));
    }
    if (area.first_row < 1 || area.first_column < 1) return kReferenceError;
    Values values = read_(area);
    if (is_block) return tarvelo::Array::List(std::move(values));
    return values.empty() ? Variant{} : values[0];
  }

  Variant NumberOrName() {
    const size_t length =
        std::find_if_not(rest_.begin(), rest_.end(), IsNameCharacter) - rest_.begin();
    const Text word = tarvelo::ToUpper(rest_.substr(0, length));
    rest_.remove_prefix(length);
    if (tarvelo::IsNumeric(word)) return tarvelo::ToDouble(word);
    malformed_ = malformed_ || word.empty() || IsDigit(word[0]);
    if (Take(rest_, u'(')) return CallFunction(word, RestOfArguments());
    if (word == u"TRUE" || word == u"FALSE") return word == u"TRUE";
    return kNameError;
  }

  Values RestOfArguments() {
    Values arguments;
    if (Take(rest_, u')')) return arguments;
    do {
      arguments.push_back(Expression(kComparison));
    } while (Take(rest_, u','));
    Expect(u')');
    return arguments;
  }

  void SkipBlanks() {
    while (rest_.starts_with(u' ')) rest_.remove_prefix(1);
  }

  void Expect(char16_t character) {
    if (!Take(rest_, character)) malformed_ = true;
  }

  TextView rest_;
  CellPosition origin_;
  const CellReader& read_;
  bool malformed_ = false;
};

}  // namespace

std::optional<Variant> Evaluate(TextView formula, CellPosition origin, const CellReader& read) {
  return Evaluator{formula, origin, read}.Formula();
}

bool IsWellFormed(TextView formula) {
  return Evaluate(formula, {}, [](const Area&) { return Values{}; }).has_value();
}

}  // namespace standin
