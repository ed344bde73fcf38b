// Where connected lines go, worked out without a sheet.
#include "redraw/move_plan.h"

#include "runtime/convert.h"
#include "support/expect.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

constexpr ChartLimits kChart{{3, 2, 20, 30}, 65536, 256};
// The sixth value says whether holidays are dotted, the tenth is the style of the line.
constexpr TextView kDotted = u"0,0,0,0,1,1,0,12,1.5,0,";
constexpr TextView kUndotted = u"0,0,0,0,1,0,0,12,1.5,0,";
constexpr TextView kDashed = u"0,0,0,0,1,1,0,12,1.5,2,";

Rireki_Row Line(TextView name, Cell start, Cell end, TextView attributes = kDotted) {
  return {.group = Text{name},
          .anchor = {start.row, (start.column + end.column) / 2},
          .cells = {start, start, end},
          .attributes = Text{attributes},
          .working_days = end.column - start.column + 1};
}

Replacement Replacing(Cell start, Cell end, Cell new_start, Cell new_end) {
  return {{start, start, end}, {new_start, new_start, new_end}};
}

bool TenAndEleven(int32_t column) { return column == 10 || column == 11; }

// Such as "B 5:8-5:12", or "B out".
std::vector<Text> Described(const std::vector<LineMove>& moves) {
  const auto cell = [](Cell c) { return ToText(c.row) + u":" + ToText(c.column); };
  std::vector<Text> texts;
  texts.reserve(moves.size());
  for (const LineMove& move : moves) {
    texts.push_back(
        move.line.group + u" " +
        (move.pushed_out ? u"out" : cell(move.cells.start) + u"-" + cell(move.cells.end)));
  }
  return texts;
}

TEST(LoopCheck, FindsAnyOtherPathBetweenTheEnds) {
  std::vector lines{Line(u"A", {5, 2}, {3, 6}), Line(u"B", {3, 6}, {5, 9}),
                    Line(u"tail", {5, 9}, {5, 12}), Line(u"C", {5, 2}, {7, 6}),
                    Line(u"D", {7, 6}, {5, 9})};
  for (const size_t line : {0, 1, 3, 4}) EXPECT_TRUE(Kanjou_Koutei_Check(lines, line)) << line;
  EXPECT_FALSE(Kanjou_Koutei_Check(lines, 2));
  lines.pop_back();
  for (const size_t line : {0, 1, 3}) EXPECT_FALSE(Kanjou_Koutei_Check(lines, line)) << line;
}

TEST(Shift, MovesEachSideByItsOwnEndBreadthFirst) {
  const std::vector lines{Line(u"far", {5, 14}, {5, 16}), Line(u"next", {5, 12}, {5, 14}),
                          Line(u"branch", {5, 12}, {9, 15}), Line(u"before", {5, 4}, {5, 8}),
                          Line(u"apart", {15, 4}, {15, 8})};
  EXPECT_THAT(
      Described(AI_Line_Shift(lines, Replacing({5, 8}, {5, 12}, {6, 7}, {5, 15}), kChart)),
      ElementsAre(u"before 6:3-6:7", u"next 5:15-5:17", u"branch 5:15-9:18", u"far 5:17-5:19"));
}

TEST(Shift, ClampsToTheChartAndDropsWhatLeavesIt) {
  const std::vector lines{Line(u"A", {5, 6}, {5, 8}), Line(u"B", {5, 2}, {5, 6}),
                          Line(u"C", {5, 12}, {19, 16}), Line(u"D", {19, 16}, {19, 18})};
  const Replacement wider = Replacing({5, 8}, {5, 12}, {5, 3}, {8, 28});
  EXPECT_THAT(Described(AI_Line_Shift(lines, wider, kChart)),
              ElementsAre(u"A 5:2-5:3", u"B out", u"C 8:28-20:30", u"D out"));

  const Replacement far_right = Replacing({5, 8}, {5, 12}, {5, 8}, {5, 300});
  EXPECT_THAT(Described(AI_Line_Shift(lines, far_right, {{0, 0, 0, 0}, 1048576, 16384})),
              testing::Contains(u"D 19:304-19:306"));
}

TEST(Routes, KeepWorkingDaysAcrossHolidays) {
  const struct {
    Rireki_Row line;
    Cell new_start, new_end;
    TextView expected;
  } cases[] = {
      {Line(u"right", {5, 20}, {7, 23}), {5, 2}, {6, 8}, u"right 6:8-8:13"},
      {Line(u"undotted", {5, 20}, {5, 23}, kUndotted), {5, 2}, {5, 8}, u"undotted 5:8-5:11"},
      {Line(u"dashed", {5, 20}, {5, 23}, kDashed), {5, 2}, {5, 8}, u"dashed 5:8-5:11"},
      {Line(u"left", {3, 15}, {5, 18}), {6, 13}, {5, 20}, u"left 4:8-6:13"},
      {Line(u"to a holiday", {5, 15}, {5, 18}), {5, 10}, {5, 20}, u"to a holiday 5:7-5:10"},
      {Line(u"over the edge", {5, 20}, {5, 26}), {5, 2}, {5, 28}, u"over the edge 5:28-5:31"},
      {Line(u"beyond", {5, 20}, {5, 26}), {5, 2}, {5, 31}, u"beyond out"},
      {Line(u"before", {5, 15}, {5, 18}), {5, 2}, {5, 20}, u"before out"},
  };
  for (const auto& c : cases) {
    const Replacement replacement = Replacing({5, 18}, {5, 20}, c.new_start, c.new_end);
    EXPECT_THAT(Described(Route_ReDraw({&c.line, 1}, replacement, kChart, TenAndEleven)),
                ElementsAre(c.expected));
  }
}

TEST(Routes, GoRoundARingDepthFirst) {
  // The way back to the fork is found from the ring's far side, so "low" hangs by its end.
  const std::vector lines{Line(u"high", {5, 4}, {3, 8}), Line(u"low", {5, 4}, {7, 7}),
                          Line(u"down", {3, 8}, {7, 8}), Line(u"link", {7, 7}, {7, 8})};
  const auto moves =
      Route_ReDraw(lines, Replacing({5, 2}, {5, 4}, {5, 2}, {5, 6}), kChart, TenAndEleven);
  EXPECT_THAT(Described(moves),
              ElementsAre(u"high 5:6-3:12", u"down 3:12-7:12", u"link 7:9-7:12", u"low 5:6-7:9"));
  EXPECT_EQ(moves[1].cells.bend, (Cell{3, 14}));
  EXPECT_EQ(moves[0].anchor, (Cell{5, 9}));
}

TEST(Routes, BearTheNumbersOfADamagedHistory) {
  Rireki_Row line = Line(u"A", {5, 4}, {5, 6});
  line.working_days = INT32_MAX;
  line.cells.bend = line.anchor = {INT32_MIN, INT32_MAX};
  const auto moves =
      Route_ReDraw({&line, 1}, Replacing({5, 2}, {5, 4}, {5, 2}, {9, 6}), kChart, TenAndEleven);
  EXPECT_THAT(Described(moves), ElementsAre(u"A 9:6-9:31"));
  EXPECT_EQ(moves[0].cells.bend.row, 1);
}

}  // namespace
}  // namespace tarvelo::test
