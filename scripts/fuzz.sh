#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (each module's fuzz/*_fuzzer.cpp, registered with
# navsuite_fuzzer) and runs each for the given seconds (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAVSUITE_FUZZ=ON -DNAVSUITE_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz-targets
for target in build-fuzz/fuzz/*_fuzzer; do  # older names in a reused build tree are left out
  [ -x "$target" ] || continue
  corpus=$PWD/build-fuzz/corpus/$(basename "$target")  # absolute: targets may change directory
  mkdir -p "$corpus"
  echo "fuzzing $(basename "$target") for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>build-fuzz/$(basename "$target").log \
    || { tail -50 build-fuzz/$(basename "$target").log; exit 1; }
done
