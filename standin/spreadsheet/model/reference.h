// Cell addresses, and the references in formulas, in both notations.
#pragma once

#include <optional>
#include <vector>

#include "spreadsheet/model/basics.h"

namespace standin {

// Such as "AB".
Text ColumnLetters(int32_t column);

// Reads "B3", "$B$3:D5", "2:4" or "B:D", or several of them with commas between. Nothing for any
// other text, or for an area that leaves the sheet.
std::optional<std::vector<Area>> ParseAreas(TextView address, const Area& sheet);
Text FormatArea(const Area& area, const Area& sheet, bool absolute_rows, bool absolute_columns);

struct Reference {
  CellPosition cell;
  bool absolute_row = false;
  bool absolute_column = false;
};

// Takes an R1C1 reference off the front of a text, if one is there.
std::optional<Reference> TakeR1C1(TextView& text, CellPosition origin);

// A formula in the other notation, as seen from the cell that holds it.
Text ToR1C1(TextView formula, CellPosition origin);
Text ToA1(TextView formula, CellPosition origin);

bool IsDigit(char16_t character);
// Whether the character can be part of the name of a function or a cell.
bool IsNameCharacter(char16_t character);
// Takes a character off the front of a text if it is there, in either letter case.
bool Take(TextView& text, char16_t upper_case);

}  // namespace standin
