// Puts the shapes straight into the stand-in's model, and the row through the history.
#include "support/layered_lines.h"

namespace tarvelo::test {
namespace {

LayeredLine Put(Rig& rig, const Rireki_Sheet& history, TextView layer, TextView group_name) {
  standin::Sheet& sheet = rig.host.ActiveSheet();
  // Braces evaluate from left to right, so the group is made before its label, and automatic names
  // and stacking come out the same each time.
  const LayeredLine line{
      sheet.shapes.Group({sheet.shapes.Add({}, u"Oval"), sheet.shapes.Add({}, u"Oval")}),
      sheet.shapes.Add({.type = standin::ShapeType::kTextBox}, u"TextBox")};
  // Must come before the history row is written, which records the group by its name.
  if (!group_name.empty()) sheet.shapes.Rename(line.group, Text{group_name});
  // One number serves as both the history row and the sheet row of the anchor: if the last row was
  // 4, the line is recorded in row 5 and anchored in row 5 of column 1.
  const int32_t row = ++rig.session.HistLastRow;
  sheet.Enter(row, 1, u"工程");
  history.Write({.row = row,
                 .group = line.group->name,
                 .anchor = {row, 1},
                 .text_box = line.label->name,
                 .layer = Text{layer}});
  return line;
}

}  // namespace

LayeredLine PutLayeredLine(Rig& rig, TextView layer, TextView group_name) {
  return Put(rig, OpenHistory(rig.session, IfMissing::kCreate).value(), layer, group_name);
}

void PutLayeredLines(Rig& rig, TextView layer, int count) {
  const Rireki_Sheet history = OpenHistory(rig.session, IfMissing::kCreate).value();
  for (int line = 0; line < count; ++line) Put(rig, history, layer, {});
}

}  // namespace tarvelo::test
