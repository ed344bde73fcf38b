// Enciphering and deciphering a block of cells, in kanji and with the usual filler.
#include "measure.h"
#include "runtime/convert.h"
#include "text/cell_cipher.h"

namespace tarvelo::bench {
namespace {

// Times the cell cipher in both directions over a selected block of Japanese text, ten columns
// wide. Each iteration builds its own rig outside the measured callback, so no run works on cells
// that an earlier one has changed.
constexpr int32_t kColumns = 10;

struct SelectedTexts : test::Rig {
  explicit SelectedTexts(const benchmark::State& state) {
    // Size 100 gives 10 rows and 10000 gives 1000; the division drops any remainder, so sizes
    // should be multiples of ten.
    const int32_t rows = static_cast<int32_t>(state.range(0)) / kColumns;
    standin::Sheet& sheet = host.ActiveSheet();
    for (int32_t row = 1; row <= rows; ++row) {
      for (int32_t column = 1; column <= kColumns; ++column) {
        sheet.Enter(row, column, u"第" + ToText(row) + u"節 鉄骨建方");
      }
    }
    sheet.selection.areas = {{1, 1, rows, kColumns}};
  }

  void Run(bool encrypt) {
    // The answer has to be waiting before the command asks. Both directions use the same word, so
    // deciphering matches the enciphering.
    display.AnswerInput(u"合言葉");
    Utility_Cell_Ango_Kaidoku(session, encrypt);
  }
};

void EncipherCells(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    SelectedTexts rig{state};
    Measure(state, rig, [&] { rig.Run(true); });
  }
}
BENCHMARK(EncipherCells)->Apply(AtSizes<100, 10000>);

void DecipherCells(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    SelectedTexts rig{state};
    // Left unmeasured: it only provides the enciphered cells that deciphering needs.
    rig.Run(true);
    Measure(state, rig, [&] { rig.Run(false); });
  }
}
BENCHMARK(DecipherCells)->Apply(AtSizes<100, 10000>);

}  // namespace
}  // namespace tarvelo::bench
