// The terminal presenter: bytes written and time taken to show one changed cell, a whole
// changed screen, and a screen with no change (the cost of every keyWaiting poll).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/display/presenter.h"
#include "platform/display/terminfo/terminfo.h"

namespace {

using platform::Cell;
using platform::DisplayMemory;

struct Bench {
  explicit Bench(const char* term) : caps(platform::loadTermCaps(term)), presenter(caps, true) {
    platform::resetDisplayMemory(memory);
    std::mt19937 rng(1);
    for (Cell& c : memory.cells) c = Cell{uint8_t(32 + rng() % 95), uint8_t(rng() % 128)};
    std::string out;
    presenter.update(memory, platform::kRows, platform::kCols, out);
  }
  size_t present() {
    out.clear();
    presenter.update(memory, platform::kRows, platform::kCols, out);
    return out.size();
  }
  platform::TermCaps caps;
  platform::Presenter presenter;
  DisplayMemory memory;
  std::string out;
};

const char* termOf(const benchmark::State& state) {
  static const char* const kTerms[] = {"xterm-256color", "screen", "linux"};
  return kTerms[state.range(0)];
}

void BM_OneChangedCell(benchmark::State& state) {
  Bench b(termOf(state));
  size_t bytes = 0;
  uint8_t n = 0;
  for (auto _ : state) {
    // A box character in a new colour in the middle of the screen, the cursor elsewhere.
    b.memory.cells[12 * platform::kCols + 40] =
        Cell{uint8_t(0xC4 + (n & 1)), uint8_t(0x1E + (n & 1))};
    ++n;
    bytes += b.present();
  }
  state.counters["bytes_per_present"] = double(bytes) / double(state.iterations());
  state.SetLabel(termOf(state));
}

// Two whole screens that differ in every cell. Worst: every cell in its own colours.
// Form: the colours change in runs of 20 cells, as on the suite's screens.
void fullScreenChange(benchmark::State& state, bool everyCellItsColours) {
  Bench b(termOf(state));
  std::mt19937 rng(2);
  DisplayMemory screens[2];
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < platform::kRows * platform::kCols; ++i)
      screens[k].cells[i] = Cell{uint8_t(k == 0 ? 'A' + i % 26 : 0xB3 + i % 40),
                                 uint8_t(everyCellItsColours ? rng() : (i / 20 % 4) * 16 + 14 - k)};
  size_t bytes = 0;
  int n = 0;
  for (auto _ : state) {
    std::copy(std::begin(screens[n & 1].cells), std::end(screens[n & 1].cells), b.memory.cells);
    ++n;
    bytes += b.present();
  }
  state.counters["bytes_per_present"] = double(bytes) / double(state.iterations());
  state.SetLabel(termOf(state));
}

void BM_FullScreenChangeForm(benchmark::State& state) { fullScreenChange(state, false); }
void BM_FullScreenChangeWorst(benchmark::State& state) { fullScreenChange(state, true); }

void BM_NothingChanged(benchmark::State& state) {
  Bench b(termOf(state));
  size_t bytes = 0;
  for (auto _ : state) bytes += b.present();
  state.counters["bytes_per_present"] = double(bytes) / double(state.iterations());
  state.SetLabel(termOf(state));
}

BENCHMARK(BM_OneChangedCell)->DenseRange(0, 2);
BENCHMARK(BM_FullScreenChangeForm)->DenseRange(0, 2);
BENCHMARK(BM_FullScreenChangeWorst)->DenseRange(0, 2);
BENCHMARK(BM_NothingChanged)->DenseRange(0, 0);

}  // namespace

BENCHMARK_MAIN();
