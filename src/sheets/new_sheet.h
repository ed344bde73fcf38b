// What building a chart sheet and building a template sheet have in common.
#pragma once

#include <functional>

#include "excel/geometry.h"
#include "runtime/error.h"
#include "runtime/text.h"

namespace tarvelo {

class Session;
namespace excel {
class Sheet;
}

struct SheetRecipe {
  // Fills the new sheet. Each step that it runs through `steps` may fail on its own.
  std::function<void(const excel::Sheet& sheet, FirstError& steps)> lay_out;
  // Where process lines will be drawn.
  excel::Area chart_range;
  // The address of the cell to leave selected.
  Text home_cell;
  // Whether Excel raises its events for the new sheet.
  bool raise_events = false;
};

// Adds a sheet to the active workbook, lays it out and asks for its name. Three-click input is left
// off. Failures are shown to the user; no other sheet is written to, whatever fails.
void BuildNewSheet(Session& session, const SheetRecipe& recipe);

}  // namespace tarvelo
