// Measures one operation of the add-in: its calls to Excel, its time and its memory.
#include "measure.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global new and delete to keep a running total of heap bytes and its peak, which
// Measure reads around one operation. The totals are plain variables, so the figures assume that
// one thread allocates at a time.
size_t heap_bytes = 0;
size_t peak_heap_bytes = 0;

}  // namespace

// The other forms of new and delete go through these.
[[gnu::noinline]] void* operator new(size_t size) {
  // malloc(0) may return null, which would pass for exhausted memory here.
  void* block = std::malloc(std::max<size_t>(size, 1));
  if (!block) throw std::bad_alloc{};
  // Counts the block's real size, which can exceed the request, because delete can subtract only
  // that.
  heap_bytes += malloc_usable_size(block);
  peak_heap_bytes = std::max(peak_heap_bytes, heap_bytes);
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  // Must precede free. For null it subtracts 0.
  heap_bytes -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace tarvelo::bench {

void Measure(benchmark::State& state, const test::Rig& rig,
             const std::function<void()>& operation) {
  using Clock = std::chrono::steady_clock;
  const int64_t calls_before = rig.host.Calls().Count();
  // Restarts the peak at the present level: with 500 bytes live, a rise to 800 and a fall to 600
  // reports 300.
  const size_t heap_before = peak_heap_bytes = heap_bytes;
  const Clock::time_point start = Clock::now();
  operation();
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

  // Taken before the counters are filled, since inserting them allocates through the operator new
  // above.
  const auto peak = static_cast<double>(peak_heap_bytes - heap_before);
  state.counters["host_calls"] = static_cast<double>(rig.host.Calls().Count() - calls_before);
  state.counters["peak_memory"] = {peak, benchmark::Counter::kDefaults,
                                   benchmark::Counter::kIs1024};
}

}  // namespace tarvelo::bench
