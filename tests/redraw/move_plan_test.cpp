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

// Two days a column: weekends from 10 and from 24, and holidays from 18 and from 32.
bool DaysOff(int32_t column) {
  const int32_t in_week = (column - 10) % 14;
  return column >= 10 && (in_week < 4 || in_week == 8 || in_week == 9);
}

// Such as "B 5:8-5:12", "B 5:8-5:31 cut" or "B out".
std::vector<Text> Described(const std::vector<LineMove>& moves) {
  const auto cell = [](Cell c) { return ToText(c.row) + u":" + ToText(c.column); };
  std::vector<Text> texts;
  texts.reserve(moves.size());
  for (const LineMove& move : moves) {
    texts.push_back(move.line.group + u" " +
                    (move.pushed_out ? u"out"
                                     : cell(move.cells.start) + u"-" + cell(move.cells.end) +
                                           (move.cut ? u" cut" : u"")));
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
              ElementsAre(u"A 5:2-5:3 cut", u"B out", u"C 8:28-20:31 cut", u"D out"));

  const Replacement far_right = Replacing({5, 8}, {5, 12}, {5, 8}, {5, 300});
  EXPECT_THAT(Described(AI_Line_Shift(lines, far_right, {{0, 0, 0, 0}, 1048576, 16384})),
              testing::Contains(u"D 19:304-19:306"));
}

// Column 31 is the far edge of the last column, where a line may end.
TEST(Shift, LeavesWhatHangsOnAnEndThatStays) {
  const std::vector lines{Line(u"before", {5, 25}, {5, 30}), Line(u"last day", {5, 30}, {4, 31}),
                          Line(u"beyond", {4, 31}, {25, 40})};
  const Replacement start_moves = Replacing({5, 20}, {5, 25}, {5, 22}, {5, 25});
  const Replacement own_cells = Replacing({5, 20}, {5, 25}, {5, 20}, {5, 25});
  for (const Replacement& replacement : {start_moves, own_cells}) {
    const auto moves = AI_Line_Shift(lines, replacement, kChart);
    EXPECT_THAT(Described(moves),
                ElementsAre(u"before 5:25-5:30", u"last day 5:30-4:31", u"beyond 4:31-25:40"));
    for (const LineMove& move : moves) EXPECT_EQ(move.anchor, move.line.anchor);
  }
}

// P's far end is held on the chart's first or last row, 3 or 20, or on the far edge of its last
// column, 31, so what hangs there stays in either mode, and so does what hangs on that in turn.
TEST(BothModes, LeaveWhatHangsOnACellThatAnEdgeHolds) {
  const struct {
    const char* what;
    std::vector<Rireki_Row> lines;
    Replacement replacement;
    std::vector<TextView> expected;
  } cases[] = {
      {"up",
       {Line(u"P", {3, 5}, {7, 10}), Line(u"Q", {6, 3}, {3, 5}), Line(u"R", {9, 2}, {6, 3})},
       Replacing({7, 10}, {7, 14}, {4, 10}, {4, 14}),
       {u"P 3:5-4:10", u"Q 6:3-3:5", u"R 9:2-6:3"}},
      {"down",
       {Line(u"P", {20, 5}, {16, 10}), Line(u"Q", {18, 3}, {20, 5})},
       Replacing({16, 10}, {16, 14}, {18, 10}, {18, 14}),
       {u"P 20:5-18:10", u"Q 18:3-20:5"}},
      {"right, to the far edge of the last column",
       {Line(u"P", {5, 25}, {5, 31}), Line(u"Q", {5, 31}, {5, 35})},
       Replacing({5, 20}, {5, 25}, {5, 20}, {5, 27}),
       {u"P 5:27-5:31 cut", u"Q 5:31-5:35"}},
  };
  for (const auto& c : cases) {
    for (const bool routes : {false, true}) {
      const auto moves = routes ? Route_ReDraw(c.lines, c.replacement, kChart, TenAndEleven)
                                : AI_Line_Shift(c.lines, c.replacement, kChart);
      EXPECT_THAT(Described(moves), testing::ElementsAreArray(c.expected))
          << c.what << (routes ? " in working days" : "");
    }
  }
}

// A line whose joint moves up or down holds its far end on the chart's first or last row; its bend
// and its name stay on the chart's rows, 3 to 20, in either mode.
TEST(BothModes, KeepBendsAndNamesInTheChartsRows) {
  const struct {
    const char* what;
    Rireki_Row line;
    // Where the replaced line's start, on which the line hangs by its end, goes.
    Cell to;
    Cell start, bend, anchor;
  } cases[] = {
      {"down from the first row", Line(u"L", {3, 4}, {7, 8}), {4, 8}, {3, 4}, {3, 4}, {3, 6}},
      {"up to the last row", Line(u"L", {20, 4}, {16, 8}), {18, 8}, {20, 4}, {20, 4}, {20, 6}},
  };
  const ChartLimits chart{{3, 2, 20, 30}, 65536, 256};
  for (const auto& c : cases) {
    const Replacement replacement = Replacing(c.line.cells.end, {5, 20}, c.to, {5, 20});
    for (const bool routes : {false, true}) {
      const auto moves = routes ? Route_ReDraw({&c.line, 1}, replacement, chart, TenAndEleven)
                                : AI_Line_Shift({&c.line, 1}, replacement, chart);
      ASSERT_EQ(moves.size(), 1U);
      EXPECT_EQ(moves[0].cells.start, c.start) << c.what << (routes ? " in working days" : "");
      EXPECT_EQ(moves[0].cells.bend, c.bend) << c.what << (routes ? " in working days" : "");
      EXPECT_EQ(moves[0].anchor, c.anchor) << c.what << (routes ? " in working days" : "");
    }
  }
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
      {Line(u"over the edge", {5, 20}, {5, 26}), {5, 2}, {5, 28}, u"over the edge 5:28-5:31 cut"},
      {Line(u"beyond", {5, 20}, {5, 26}), {5, 2}, {5, 31}, u"beyond out"},
      {Line(u"before", {5, 15}, {5, 18}), {5, 2}, {5, 20}, u"before out"},
  };
  for (const auto& c : cases) {
    const Replacement replacement = Replacing({5, 18}, {5, 20}, c.new_start, c.new_end);
    EXPECT_THAT(Described(Route_ReDraw({&c.line, 1}, replacement, kChart, TenAndEleven)),
                ElementsAre(c.expected));
  }
}

// In row 5, each line with as many working days as the drawer gives it.
TEST(Routes, MoveOnlyAsFarAsTheirJointsAndKeepTheirEndsOnDaysOff) {
  const struct {
    const char* what;
    int32_t start, end, working_days;
    // The column of the replaced line's end that the line hangs on, before and after.
    int32_t from, to;
    TextView expected;
  } cases[] = {
      {"ends as a weekend begins, joint kept", 6, 10, 5, 6, 6, u"L 5:6-5:10"},
      {"starts late in a weekend, joint kept", 13, 16, 3, 16, 16, u"L 5:13-5:16"},
      {"lies on a weekend, joint a day on", 10, 13, 1, 13, 15, u"L 5:12-5:15"},
      {"joint on a weekend at its start, a week on", 12, 16, 3, 12, 26, u"L 5:26-5:30"},
      {"ends as a holiday begins, a week on", 14, 18, 5, 14, 28, u"L 5:28-5:32"},
      {"joint on a holiday at its end, a week on", 14, 18, 5, 18, 32, u"L 5:28-5:32"},
      {"joint on a holiday at its start, a week on", 18, 22, 3, 18, 32, u"L 5:32-5:36"},
      {"starts on a holiday, a week on", 19, 22, 3, 22, 36, u"L 5:33-5:36"},
      {"ends late in a weekend, before a holiday", 6, 11, 5, 6, 14, u"L 5:14-5:18"},
      {"spans a weekend alone, joint later in it", 10, 14, 1, 10, 12, u"L 5:12-5:14"},
      {"spans a weekend alone, joint at its end into it", 10, 14, 1, 14, 12, u"L 5:10-5:12"},
      {"spans a weekend alone, joint on a working day", 10, 14, 1, 10, 16, u"L 5:16-5:20"},
  };
  const ChartLimits chart{{3, 2, 20, 60}, 65536, 256};
  for (const auto& c : cases) {
    Rireki_Row line = Line(u"L", {5, c.start}, {5, c.end});
    line.working_days = c.working_days;
    // It hangs on the replaced line's start by its end, or on its end by its start.
    const Replacement replacement = c.from == c.end
                                        ? Replacing({5, c.from}, {5, 60}, {5, c.to}, {5, 60})
                                        : Replacing({5, 2}, {5, c.from}, {5, 2}, {5, c.to});
    EXPECT_THAT(Described(Route_ReDraw({&line, 1}, replacement, chart, DaysOff)),
                ElementsAre(c.expected))
        << c.what;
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
  EXPECT_THAT(Described(moves), ElementsAre(u"A 9:6-9:31 cut"));
  // The chart's first row.
  EXPECT_EQ(moves[0].cells.bend.row, 3);
}

}  // namespace
}  // namespace tarvelo::test
