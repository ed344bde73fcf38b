// Cell addresses, and the references in formulas, in both notations.
#include "spreadsheet/model/reference.h"

#include "runtime/convert.h"

namespace standin {
namespace {

constexpr int32_t kLetterCount = 26;
constexpr int kMostColumnLetters = 3;
constexpr int kMostDigits = 8;

char16_t Upper(char16_t character) {
  return character >= u'a' && character <= u'z' ? static_cast<char16_t>(character - u'a' + u'A')
                                                : character;
}

bool IsLetter(char16_t character) { return Upper(character) >= u'A' && Upper(character) <= u'Z'; }

std::optional<int32_t> TakeNumber(TextView& text) {
  std::optional<int32_t> number;
  for (int taken = 0; taken < kMostDigits && !text.empty() && IsDigit(text[0]); ++taken) {
    number = number.value_or(0) * 10 + (text[0] - u'0');
    text.remove_prefix(1);
  }
  return number;
}

std::optional<int32_t> TakeColumn(TextView& text) {
  std::optional<int32_t> column;
  for (int taken = 0; taken < kMostColumnLetters && !text.empty() && IsLetter(text[0]); ++taken) {
    column = column.value_or(0) * kLetterCount + (Upper(text[0]) - u'A' + 1);
    text.remove_prefix(1);
  }
  return column;
}

// A reference is no reference when it is only the start of a longer name, as in "LOG10(".
bool NameGoesOn(TextView rest) {
  return !rest.empty() && (IsNameCharacter(rest[0]) || rest[0] == u'(');
}

std::optional<Reference> TakeA1(TextView& text) {
  TextView rest = text;
  const bool absolute_column = Take(rest, u'$');
  const auto column = TakeColumn(rest);
  const bool absolute_row = Take(rest, u'$');
  const auto row = TakeNumber(rest);
  if (!column || !row || NameGoesOn(rest)) return std::nullopt;
  text = rest;
  return Reference{{*row, *column}, absolute_row, absolute_column};
}

// What follows an "R" or a "C": "7", "[-2]" or nothing. False when it is malformed.
bool TakeCoordinate(TextView& text, int32_t& coordinate, bool& absolute) {
  if (!Take(text, u'[')) {
    const auto number = TakeNumber(text);
    absolute = number.has_value();
    coordinate = number.value_or(coordinate);
    return true;
  }
  const int32_t sign = Take(text, u'-') ? -1 : 1;
  const auto offset = TakeNumber(text);
  coordinate += sign * offset.value_or(0);
  return offset && Take(text, u']');
}

Text FormatCoordinate(TextView letter, int32_t coordinate, int32_t origin, bool absolute) {
  Text text{letter};
  if (absolute) return text.append(tarvelo::ToText(coordinate));
  if (coordinate == origin) return text;
  return text.append(u"[").append(tarvelo::ToText(coordinate - origin)).append(u"]");
}

Text Dollar(bool absolute) { return absolute ? u"$" : u""; }

// `rewrite` takes a reference off the front of the text and gives its new spelling, or nothing.
template <class Rewrite>
Text RewriteReferences(TextView formula, const Rewrite& rewrite) {
  Text result;
  bool quoted = false;
  while (!formula.empty()) {
    if (!quoted && (result.empty() || !IsNameCharacter(result.back()))) {
      if (const std::optional<Text> spelling = rewrite(formula)) {
        result += *spelling;
        continue;
      }
    }
    if (formula[0] == u'"') quoted = !quoted;
    result += formula[0];
    formula.remove_prefix(1);
  }
  return result;
}

// One end of an address. Whole rows have no column, and whole columns no row.
struct Corner {
  std::optional<int32_t> column;
  std::optional<int32_t> row;
};

Corner TakeCorner(TextView& text) {
  Corner corner;
  Take(text, u'$');
  corner.column = TakeColumn(text);
  Take(text, u'$');
  corner.row = TakeNumber(text);
  return corner;
}

std::optional<Area> TakeArea(TextView& text, const Area& sheet) {
  const Corner first = TakeCorner(text);
  const bool has_two_ends = Take(text, u':');
  const Corner last = has_two_ends ? TakeCorner(text) : first;
  const bool alike = !first.row == !last.row && !first.column == !last.column;
  const bool complete = has_two_ends ? first.row || first.column : first.row && first.column;
  if (!alike || !complete) return std::nullopt;
  const Area area = Area::Of({first.row.value_or(1), first.column.value_or(1)})
                        .Around(Area::Of({last.row.value_or(sheet.last_row),
                                          last.column.value_or(sheet.last_column)}));
  if (!sheet.Contains(area)) return std::nullopt;
  return area;
}

}  // namespace

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

bool IsNameCharacter(char16_t character) {
  return IsLetter(character) || IsDigit(character) || character == u'_' || character == u'.' ||
         character > u'\x7F';
}

bool Take(TextView& text, char16_t upper_case) {
  if (text.empty() || Upper(text[0]) != upper_case) return false;
  text.remove_prefix(1);
  return true;
}

Text ColumnLetters(int32_t column) {
  if (column < 1) return {};
  const auto last = static_cast<char16_t>(u'A' + (column - 1) % kLetterCount);
  return ColumnLetters((column - 1) / kLetterCount) + last;
}

std::optional<std::vector<Area>> ParseAreas(TextView address, const Area& sheet) {
  std::vector<Area> areas;
  do {
    const auto area = TakeArea(address, sheet);
    if (!area) return std::nullopt;
    areas.push_back(*area);
  } while (Take(address, u','));
  if (!address.empty()) return std::nullopt;
  return areas;
}

Text FormatArea(const Area& area, const Area& sheet, bool absolute_rows, bool absolute_columns) {
  const bool whole_rows = area.ColumnCount() == sheet.ColumnCount();
  const bool whole_columns = !whole_rows && area.RowCount() == sheet.RowCount();
  const auto corner = [&](int32_t row, int32_t column) {
    Text text;
    if (!whole_rows) text += Dollar(absolute_columns).append(ColumnLetters(column));
    if (!whole_columns) text += Dollar(absolute_rows).append(tarvelo::ToText(row));
    return text;
  };
  Text address = corner(area.first_row, area.first_column);
  if (area.CellCount() > 1) address.append(u":").append(corner(area.last_row, area.last_column));
  return address;
}

std::optional<Reference> TakeR1C1(TextView& text, CellPosition origin) {
  TextView rest = text;
  Reference reference{origin};
  const bool whole =
      Take(rest, u'R') && TakeCoordinate(rest, reference.cell.row, reference.absolute_row) &&
      Take(rest, u'C') && TakeCoordinate(rest, reference.cell.column, reference.absolute_column);
  if (!whole || NameGoesOn(rest)) return std::nullopt;
  text = rest;
  return reference;
}

Text ToR1C1(TextView formula, CellPosition origin) {
  return RewriteReferences(formula, [origin](TextView& text) -> std::optional<Text> {
    const auto reference = TakeA1(text);
    if (!reference) return std::nullopt;
    return FormatCoordinate(u"R", reference->cell.row, origin.row, reference->absolute_row)
        .append(FormatCoordinate(u"C", reference->cell.column, origin.column,
                                 reference->absolute_column));
  });
}

Text ToA1(TextView formula, CellPosition origin) {
  return RewriteReferences(formula, [origin](TextView& text) -> std::optional<Text> {
    const auto reference = TakeR1C1(text, origin);
    if (!reference) return std::nullopt;
    if (reference->cell.row < 1 || reference->cell.column < 1) return u"#REF!";
    return Dollar(reference->absolute_column)
        .append(ColumnLetters(reference->cell.column))
        .append(Dollar(reference->absolute_row))
        .append(tarvelo::ToText(reference->cell.row));
  });
}

}  // namespace standin
