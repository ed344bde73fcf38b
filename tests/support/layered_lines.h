// Lines on the active sheet as the layer commands see them, put there without the drawer.
#pragma once

#include "drawing/history.h"
#include "support/rig.h"

namespace tarvelo::test {

struct LayeredLine {
  standin::ShapePtr group;
  standin::ShapePtr label;
};

// A group, a label, a text in the anchor cell and a history row. The group gets Excel's own name
// unless one is given.
LayeredLine PutLayeredLine(Rig& rig, TextView layer, TextView group_name = {});
void PutLayeredLines(Rig& rig, TextView layer, int count);

}  // namespace tarvelo::test
