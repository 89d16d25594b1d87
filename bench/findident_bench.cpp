// findIdent look-ups per second on an intersection index: the file named by the first
// argument or by NAVSUITE_INTX_IDX, else the national intx.idx (bench/national_data.h) when
// it exists, else a generated index of 55,000 lines, the national size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "aerodata/byte_source.h"
#include "aerodata/data_files.h"
#include "aerodata/ident_index.h"
#include "aerodata/record_layout.h"
#include "bench/national_data.h"

namespace {

std::string gIndexPath;
std::string gGeneratedDir;          // removed at the end when the index was generated
std::vector<std::string> gPresent;  // every ident of the index, in file order
std::vector<std::string> gAbsent;   // idents next to them that the index lacks

std::string generatedIndex() {
  std::string dir = (std::filesystem::temp_directory_path() / "findident-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return {};
  gGeneratedDir = dir;
  std::string path = dir + "/" + aerodata::files::kIntersectionIndex;
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 55000; ++i) {
    std::string ident(5, 'A');
    for (int p = 4, v = 2 * i; p >= 0; --p, v /= 26) ident[p] = static_cast<char>('A' + v % 26);
    out << aerodata::layout::index::line(ident, {39 * i});
  }
  return path;
}

bool loadIdents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::string ident = line.substr(0, line.find(' '));
    if (ident.empty()) continue;
    gPresent.push_back(ident);
    gAbsent.push_back(ident + "~");  // sorts right after ident
  }
  return !gPresent.empty();
}

// As the suite runs it: open the index, search, close, per look-up.
void BM_FindIdentPresent(benchmark::State& state) {
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    found += aerodata::findIdent(gPresent[i], gIndexPath).offset >= 0;
    i = (i + 7919) % gPresent.size();
  }
  if (static_cast<benchmark::IterationCount>(found) != state.iterations())
    state.SkipWithError("an ident of the index was not found");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindIdentPresent);

void BM_FindIdentAbsent(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(aerodata::findIdent(gAbsent[i], gIndexPath).offset);
    i = (i + 7919) % gAbsent.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindIdentAbsent);

// The search alone, with the index already open: what the probes and the scan cost.
void BM_SearchOpenIndex(benchmark::State& state) {
  aerodata::FileSource index(gIndexPath);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(aerodata::searchIdentIndex(index, gPresent[i]));
    i = (i + 7919) % gPresent.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SearchOpenIndex);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::filesystem::path national = nationalDataDir();
  if (argc > 1)
    gIndexPath = argv[1];
  else if (const char* env = std::getenv("NAVSUITE_INTX_IDX"))
    gIndexPath = env;
  else if (!national.empty() &&
           std::filesystem::exists(national / aerodata::files::kIntersectionIndex))
    gIndexPath = national / aerodata::files::kIntersectionIndex;
  else
    gIndexPath = generatedIndex();
  if (gIndexPath.empty() || !loadIdents(gIndexPath)) {
    std::fprintf(stderr, "no index to search: %s\n", gIndexPath.c_str());
    return 1;
  }
  std::fprintf(stderr, "index %s: %zu lines\n", gIndexPath.c_str(), gPresent.size());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gGeneratedDir.empty()) std::filesystem::remove_all(gGeneratedDir);
  return 0;
}
