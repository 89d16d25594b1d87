#!/usr/bin/env bash
# Builds the national data into a directory (default build/run): fetches the sources into
# the cache if needed (scripts/fetch-sources.sh) and runs the data builder on them.
# The builder is build/bin/databuild (built here if missing), or the one DATABUILD names.
# "--installed" refreshes an installed suite instead: the databuild on PATH writes into the
# data directory it was installed with (share/navsuite beside its bin/).
set -euo pipefail
[ "${1:-}" = "--installed" ] || out=$(realpath -m "${1:-build/run}")
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--installed" ]; then
  databuild=${DATABUILD:-$(command -v databuild || true)}
  [ -n "$databuild" ] || { echo "no databuild on PATH: is the suite installed?" >&2; exit 1; }
  out_args=()
else
  databuild=${DATABUILD:-build/bin/databuild}
  mkdir -p "$out"
  out_args=(--out "$out")
  if [ ! -x "$databuild" ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$(nproc)" --target databuild
  fi
fi

cache=$(bash scripts/fetch-sources.sh | tail -n1)
"$databuild" --apt "$cache/fg/apt.dat.gz" --nav "$cache/fg/nav.dat.gz" --fix "$cache/fg/fix.dat.gz" \
  --awy "$cache/fg/awy.dat.gz" --cities "$cache/sqlite/dist/airports.sqlite" \
  --wmm "$cache/geomagnetism/data/wmm-2025.json" "${out_args[@]}"
