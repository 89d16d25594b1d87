// The frame buffer's primitives at the sizes the chart uses: a full-screen clear, the dotted
// grid, navaid symbols (circles, flood-filled diamonds), labels, a help-box save/restore.
#include <benchmark/benchmark.h>

#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/stroke_text.h"

namespace {

using namespace platform::graphics;

void BM_ClearScreen(benchmark::State& state) {
  FrameBuffer fb;
  for (auto _ : state) {
    fb.clearScreen();
    benchmark::DoNotOptimize(fb.pixels().data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_ClearScreen);

void BM_DottedGrid(benchmark::State& state) {
  FrameBuffer fb;
  fb.setLineStyle(LineStyle::Dotted);
  for (auto _ : state) {
    for (int x : {120, 320, 520}) fb.line(x, 0, x, 479);
    for (int y : {40, 240, 440}) fb.line(20, y, 620, y);
  }
}
BENCHMARK(BM_DottedGrid);

// One navaid symbol as the chart draws it.
void BM_NavaidSymbol(benchmark::State& state) {
  FrameBuffer fb;
  fb.setColour(12);
  fb.setFillColour(12);
  const int x = 300, y = 200;
  for (auto _ : state) {
    fb.circle(x, y, 3);
    fb.rectangle(x - 2, y + 5, x + 2, y + 3);
    fb.floodFill(x, y + 4, 12);
    fb.moveTo(x - 3, y - 1);
    fb.lineTo(x - 1, y - 3), fb.lineTo(x - 3, y - 5), fb.lineTo(x - 5, y - 3),
        fb.lineTo(x - 3, y - 1);
    fb.floodFill(x - 3, y - 2, 12);
    fb.circle(x, y, 20);
  }
}
BENCHMARK(BM_NavaidSymbol);

void BM_Label(benchmark::State& state) {
  FrameBuffer fb;
  const TextStyle style{4, HorizontalJustify::Centre, VerticalJustify::Top};
  for (auto _ : state) drawText(fb, chartFont(), style, 300, 200, "KSFO");
}
BENCHMARK(BM_Label);

void BM_HelpBoxSaveRestore(benchmark::State& state) {
  FrameBuffer fb;
  for (auto _ : state) {
    const Image saved = fb.saveImage(40, 50, 440, 300);
    fb.restoreImage(40, 50, saved);
  }
}
BENCHMARK(BM_HelpBoxSaveRestore);

}  // namespace

BENCHMARK_MAIN();
