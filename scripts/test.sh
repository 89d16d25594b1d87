#!/usr/bin/env bash
# Builds the suite and runs every test twice: a normal build, then one under
# AddressSanitizer + UndefinedBehaviorSanitizer. Fuzz targets get a short smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
bash scripts/check-style.sh

jobs=$(nproc)

# The national data, from the cached sources (fetched once), in the one directory both builds
# read. Its checks and the end-to-end runs on it skip only when the builds are told it is not
# built (NAVSUITE_NATIONAL=OFF); told it is, they fail without it.
national_dir=$PWD/build/run
national=ON
[ -z "${NAVSUITE_SKIP_NATIONAL:-}" ] || national=OFF

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNAVSUITE_NATIONAL_DIR="$national_dir" -DNAVSUITE_NATIONAL=$national >/dev/null
cmake --build build -j "$jobs"
if [ "$national" = ON ] && ! bash scripts/build-data.sh "$national_dir"; then
  echo "national data not built: its tests are skipped" >&2
  national=OFF
  cmake -S . -B build -DNAVSUITE_NATIONAL=OFF >/dev/null
  cmake --build build -j "$jobs"
fi
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNAVSUITE_SANITIZE=ON -DNAVSUITE_BENCH=OFF \
  -DNAVSUITE_NATIONAL_DIR="$national_dir" -DNAVSUITE_NATIONAL=$national >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash scripts/fuzz.sh 10
