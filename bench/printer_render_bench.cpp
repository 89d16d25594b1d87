// Rendering a printed navigation log of 150 legs (9 pages of 132-column condensed lines of
// box characters) to PDF, as the pdf and cups targets do at the end of the job. Must stay
// under 50 ms.
#include <benchmark/benchmark.h>

#include "platform/printer/pdf_writer.h"
#include "platform/printer/tests/sample_stream.h"

namespace {

void BM_RenderLogPdf(benchmark::State& state) {
  const std::string stream = printer_sample::navLogStream(150);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string pdf = platform::printer::renderPdf(stream);
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf);
  }
  state.counters["pages"] = printer_sample::navLogPages(150);
  state.counters["pdf_bytes"] = double(bytes);
  state.SetLabel(std::to_string(stream.size()) + " stream bytes");
}
BENCHMARK(BM_RenderLogPdf)->Unit(benchmark::kMillisecond);

void BM_LayoutOnly(benchmark::State& state) {
  const std::string stream = printer_sample::navLogStream(150);
  for (auto _ : state) benchmark::DoNotOptimize(platform::printer::layoutPages(stream));
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
