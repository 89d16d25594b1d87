#!/usr/bin/env bash
# Sets up a fresh machine, builds the suite and its data into build/run, and starts the
# planner shell there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
mkdir -p build/run
[ -x scripts/build-data.sh ] && bash scripts/build-data.sh build/run
cd build/run
exec ../bin/plandesk
