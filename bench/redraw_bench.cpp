// Marking the first line of a chain, and moving all the others after it.
#include "drawing/history.h"
#include "measure.h"
#include "support/call.h"
#include "support/lines.h"

namespace tarvelo::bench {
namespace {

// Times drawing a chain, marking its first line and moving the whole chain. Marking looks up the
// first history row's group, selects that shape and runs the macro on it, so a chain must have
// been drawn before. Moving needs the mark first and then a clicked line.
struct Chain : test::Rig {
  void Draw(const benchmark::State& state) {
    test::DrawChain(session, static_cast<int32_t>(state.range(0)));
  }

  void MarkFirstLine() {
    const Text group = OpenedHistory(session).Read(kFirstHistoryRow).group;
    host.Model().SelectShapes({host.ActiveSheet().shapes.Find(group)});
    test::Call(session, "Func.AI_SAISAKUZU");
  }
};

// What moving the lines is compared with.
void DrawChain(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Chain chain;
    Measure(state, chain, [&] { chain.Draw(state); });
  }
}
BENCHMARK(DrawChain)->Apply(AtSizes<200, 1000, 2000>);

void MarkLine(benchmark::State& state) {
  // One chain serves all iterations, which mark the same first line again.
  Chain chain;
  chain.Draw(state);
  for ([[maybe_unused]] auto iteration : state)
    Measure(state, chain, [&] { chain.MarkFirstLine(); });
}
BENCHMARK(MarkLine)->Apply(AtSizes<200, 1000, 2000>);

template <bool kInWorkingDays>
void MoveChain(benchmark::State& state) {
  // A move changes the chain, so each iteration draws and marks a new one; only the click is
  // measured.
  for ([[maybe_unused]] auto iteration : state) {
    Chain chain;
    // Set before drawing, so that the chain is drawn and moved in the same mode.
    chain.session.WorkDaysMode = kInWorkingDays;
    chain.Draw(state);
    chain.MarkFirstLine();
    Measure(state, chain, [&] { test::ClickLine(chain, {{3, 2}, {3, 2}, {5, 7}}); });
  }
}
BENCHMARK(MoveChain<true>)->Name("MoveChainInWorkingDays")->Apply(AtSizes<200, 1000, 2000>);
BENCHMARK(MoveChain<false>)->Name("ShiftChain")->Apply(AtSizes<200, 1000, 2000>);

}  // namespace
}  // namespace tarvelo::bench
