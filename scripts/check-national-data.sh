#!/usr/bin/env bash
# Checks the national data (default build/run): record counts, every index searched with the
# suite's look-up, KSFO, and the airways against awy.dat's own segments. The check program
# is national_data_test of a build directory (default build; BUILD_DIR names another).
set -euo pipefail
data=$(realpath -m "${1:-build/run}")
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -x "$build/tests/national_data_test" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target national_data_test
fi
[ -f "$data/apt.idx" ] || { echo "no national data in $data: bash scripts/build-data.sh $data" >&2; exit 1; }
NAVSUITE_NATIONAL_DATA="$data" "$build/tests/national_data_test" --gtest_brief=1
