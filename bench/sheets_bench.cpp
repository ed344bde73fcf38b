// Building chart sheets of one year and of two.
#include "core/settings.h"
#include "measure.h"
#include "sheets/chart_builder.h"
#include "support/new_sheet_fixture.h"

namespace tarvelo::bench {
namespace {

void BuildChart(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    test::Rig rig;
    test::InstallFlagPictures(rig);
    BaseSet_CreatSheetColumnCount(rig.session, static_cast<int32_t>(state.range(0)));
    rig.display.AnswerInput(u"工程表");
    Measure(state, rig, [&] { NetworkSheet_Creat(rig.session); });
  }
}
BENCHMARK(BuildChart)->Apply(AtSizes<365, 730>);

}  // namespace
}  // namespace tarvelo::bench
