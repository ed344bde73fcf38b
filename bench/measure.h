// Measures one operation of the add-in: its calls to Excel, its time and its memory.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "support/rig.h"

namespace tarvelo::bench {

// Call this once in each iteration; whatever else the iteration does is not measured. It reports
// `host_calls`, and as `peak_memory` the most that the heap grew. Time and memory include the
// stand-in's.
void Measure(benchmark::State& state, const test::Rig& rig, const std::function<void()>& operation);

// BENCHMARK(DrawLine)->Apply(AtSizes<10, 2000>) runs it with each size as state.range(0).
template <int... kSizes>
void AtSizes(benchmark::internal::Benchmark* benchmark) {
  constexpr int kIterations = 5;
  (benchmark->Arg(kSizes), ...);
  benchmark->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
}

}  // namespace tarvelo::bench
