// Hiding a layer, on sheets that hold few lines and many.
#include "attributes/layers.h"
#include "measure.h"
#include "support/layered_lines.h"

namespace tarvelo::bench {
namespace {

void HideLayer(benchmark::State& state) {
  test::Rig rig;
  test::PutLayeredLines(rig, u"躯体", static_cast<int>(state.range(0)));
  const LayerListLine hidden[] = {{LayerListLine::Flag(false), u"躯体"}};
  WriteLayerFile(rig.session, hidden);
  for ([[maybe_unused]] auto iteration : state) {
    Measure(state, rig, [&] { Layer_Visible_Apply(rig.session); });
  }
}
BENCHMARK(HideLayer)->Apply(AtSizes<200, 2000>);

}  // namespace
}  // namespace tarvelo::bench
