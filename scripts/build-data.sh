#!/usr/bin/env bash
# Builds the national data into a directory (default build/run): fetches the sources into
# the cache if needed (scripts/fetch-sources.sh) and runs the data builder on them.
# The builder is build/bin/databuild (built here if missing), or the one DATABUILD names.
set -euo pipefail
out=$(realpath -m "${1:-build/run}")
cd "$(dirname "$0")/.."

databuild=${DATABUILD:-build/bin/databuild}
if [ ! -x "$databuild" ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target databuild
fi

cache=$(bash scripts/fetch-sources.sh | tail -n1)
mkdir -p "$out"
"$databuild" --apt "$cache/fg/apt.dat.gz" --nav "$cache/fg/nav.dat.gz" --fix "$cache/fg/fix.dat.gz" \
  --awy "$cache/fg/awy.dat.gz" --cities "$cache/sqlite/dist/airports.sqlite" \
  --wmm "$cache/geomagnetism/data/wmm-2025.json" --out "$out"
