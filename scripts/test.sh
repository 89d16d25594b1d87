#!/usr/bin/env bash
# Builds the suite and runs every test twice: a normal build, then one under
# AddressSanitizer + UndefinedBehaviorSanitizer. Fuzz targets get a short smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
bash scripts/check-style.sh

jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
# The national data, from the cached sources (fetched once): the national checks and the
# end-to-end runs on it skip when it cannot be built here.
if [ -z "${NAVSUITE_SKIP_NATIONAL:-}" ]; then
  bash scripts/build-data.sh build/run || echo "national data not built: its tests are skipped" >&2
fi
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNAVSUITE_SANITIZE=ON -DNAVSUITE_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/fuzz.sh 10
