#!/usr/bin/env bash
# The whole national data build timed against `zcat apt.dat.gz > /dev/null` in the same run:
# both commands are run alternately ROUNDS times (default 7) and the medians compared.
# The goal is a ratio of at most 3. Usage: bench/databuild_ratio.sh [path/to/databuild]
set -euo pipefail
cd "$(dirname "$0")/.."
databuild=${1:-build/bin/databuild}
rounds=${ROUNDS:-7}
[ -x "$databuild" ] || { echo "no $databuild; build it first" >&2; exit 1; }
cache=$(bash scripts/fetch-sources.sh | tail -n1)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

seconds() {  # runs the command, prints its wall-clock time in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN {printf "%.6f\n", b - a}'
}
unzip_apt() { zcat "$cache/fg/apt.dat.gz"; }
build() {
  "$databuild" --apt "$cache/fg/apt.dat.gz" --nav "$cache/fg/nav.dat.gz" --fix "$cache/fg/fix.dat.gz" \
    --awy "$cache/fg/awy.dat.gz" --cities "$cache/sqlite/dist/airports.sqlite" \
    --wmm "$cache/geomagnetism/data/wmm-2025.json" --out "$out"
}
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

zcat_times=() build_times=()
for ((i = 0; i < rounds; i++)); do
  zcat_times+=("$(seconds unzip_apt)")
  build_times+=("$(seconds build)")
done
z=$(printf '%s\n' "${zcat_times[@]}" | median)
b=$(printf '%s\n' "${build_times[@]}" | median)
awk -v z="$z" -v b="$b" 'BEGIN {printf "zcat apt.dat.gz: %.3f s   databuild: %.3f s   ratio: %.2f (goal <= 3)\n", z, b, b / z}'
