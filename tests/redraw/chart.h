// A sheet with named lines, as the tests of the redraw set it up and read it back.
#pragma once

#include <vector>

#include "drawing/history_sheet.h"
#include "support/fixture.h"

namespace tarvelo::test {

struct Chart : Rig {
  Chart();

  // Flat, or slanting down at its end. The name goes into the anchor cell unless `in_box`.
  void Draw(TextView name, Cell start, Cell end, bool in_box = false);
  void FillColumns(int32_t first, int32_t last);
  // Selects the line with this name and asks for its redraw.
  void Mark(TextView name);
  void DrawReplacement(Cell start, Cell end);

  std::vector<Rireki_Row> Lines();
  Rireki_Row LineNamed(TextView name);
  Text NameOf(const Rireki_Row& line) const;
  // Such as "B 5:8-5:12" for each history row, with "gone" in place of the cells if its shape is.
  std::vector<Text> Described();
};

struct ChartTest : testing::Test, Chart {};

}  // namespace tarvelo::test
