// The public methods that draw, where they differ in form from the routines behind them.
#include "addin/drawing_methods.h"

#include "drawing/text_box.h"
#include "drawing/three_click.h"
#include "drawing/three_point_line.h"

namespace tarvelo {

void GetPoint(Session& session, const Text& sheet, int32_t row, int32_t column,
              const Variant& color_index) {
  TP_GetPoint(session, sheet, {row, column}, color_index);
}

void ThreePontLineDraw(Session& session) { TP_LineDraw(session); }

void HenkanText(Session& session) { Draw_CellText_TextBox(session); }

}  // namespace tarvelo
