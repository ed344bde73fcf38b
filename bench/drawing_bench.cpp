// Drawing, deleting and the workbook hook, on sheets that hold few lines and many.
#include "core/settings.h"
#include "measure.h"
#include "support/call.h"
#include "support/lines.h"

namespace tarvelo::bench {
namespace {

// Times drawing one more line, deleting the latest line and handling a sheet event, on a sheet
// already holding a chain of the given size. Each benchmark builds its sheet once, before the
// loop, and all its iterations share it, so what one iteration leaves behind is there for the
// next.
constexpr LineCells kArch{{20, 3}, {17, 8}, {20, 14}};

struct SheetWithLines : test::Rig {
  explicit SheetWithLines(const benchmark::State& state) {
    BaseSet_ListInput(session, 0);
    test::DrawChain(session, static_cast<int32_t>(state.range(0)));
  }
};

void DrawLine(benchmark::State& state) {
  // The chain is not reset between iterations: at size 10 the fifth drawing starts with 14 lines,
  // not 10.
  SheetWithLines rig{state};
  for ([[maybe_unused]] auto iteration : state) {
    Measure(state, rig, [&] { test::ClickLine(rig, kArch); });
  }
}
BENCHMARK(DrawLine)->Apply(AtSizes<10, 200, 2000>);

void DeleteLatestLine(benchmark::State& state) {
  SheetWithLines rig{state};
  for ([[maybe_unused]] auto iteration : state) {
    // Puts back, unmeasured, the line that the measured call takes away, so every deletion starts
    // from the same number of lines.
    test::ClickLine(rig, kArch);
    Measure(state, rig, [&] { test::Call(rig.session, "Toolbar_Style.DeleteLatestLine"); });
  }
}
BENCHMARK(DeleteLatestLine)->Apply(AtSizes<10, 200, 2000>);

void WorkbookHook(benchmark::State& state) {
  SheetWithLines rig{state};
  for ([[maybe_unused]] auto iteration : state) {
    Measure(state, rig, [&] { test::Call(rig.session, "Func.ChangeSheet", u"SheetActivate"); });
  }
}
BENCHMARK(WorkbookHook)->Apply(AtSizes<10, 200, 2000>);

}  // namespace
}  // namespace tarvelo::bench
