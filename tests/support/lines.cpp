// Puts process lines on the rig's active sheet.
#include "support/lines.h"

#include "core/settings.h"
#include "drawing/three_point_line.h"
#include "spreadsheet/model/palette.h"
#include "support/call.h"

namespace tarvelo::test {

// Through the model, so that the companion's share counts as no call of the add-in's.
void ClickCell(Rig& rig, Cell cell) {
  rig.host.Model().SelectCells({standin::Area::Of({cell.row, cell.column})});
  const standin::Sheet& sheet = rig.host.ActiveSheet();
  const standin::Interior& fill = sheet.FormatAt(cell.row, cell.column).interior;
  const int32_t color_index =
      fill.pattern == standin::kNone ? standin::kNone : standin::NearestPaletteIndex(fill.color);
  Call(rig.session, "MouseClick_ThreePoint.GetPoint", sheet.name, cell.row, cell.column,
       color_index);
}

void ClickLine(Rig& rig, const LineCells& cells) {
  for (const Cell cell : {cells.start, cells.bend, cells.end}) ClickCell(rig, cell);
}

void DrawChain(Session& session, int32_t count) {
  const BorrowedSettings naming{session, {keys::ListInput}};
  BaseSet_ListInput(session, 0);
  Cell start{3, 2};
  for (int32_t drawn = 0; drawn < count; ++drawn) {
    const Cell end{start.row + 1, start.column + 2};
    TP_DrawCells(session, {start, start, end});
    start = end;
  }
}

}  // namespace tarvelo::test
