#!/usr/bin/env bash
# A national-size subscription built with databuild --nasr, its peak memory and time against
# `unzip -p` of the same zip. The set is made from the fixture (data/fixtures/nasr): APT_BASE.csv
# grows to ROWS records (default 1000000), fixture rows again under a new SITE_NO and ARPT_ID
# and spread over the contiguous US; the other files stay the fixture's.
# The goals: a peak below 1 GB and under twice the time of unzip -p.
# Usage: bench/databuild_nasr_bench.sh [path/to/databuild]; OUT=dir keeps the data built there.
set -euo pipefail
cd "$(dirname "$0")/.."
databuild=$(realpath "${1:-build/bin/databuild}")
rows=${ROWS:-1000000}
[ -x "$databuild" ] || { echo "no $databuild; build it first" >&2; exit 1; }
command -v unzip >/dev/null && command -v zip >/dev/null || { echo "needs zip and unzip" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time" >&2; exit 1; }
fixture=data/fixtures/nasr
wmm=$(realpath data/fixtures/wmm-2025.json)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${OUT:-$work/out}
mkdir "$work/sub"
cp "$fixture"/*.csv "$work/sub/"

# The fixture's own rows as they stand (its runways and frequencies are theirs), then rows up
# to ROWS made of them, each under a new SITE_NO and ARPT_ID and spread over the contiguous US.
awk -F, -v OFS=, -v rows="$rows" '
  # four base-36 digits: an airport ident of the width the databases hold, 1679616 of them
  function base36(n,   s, k) { s = ""; for (k = 0; k < 4; k++) { s = substr("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", n % 36 + 1, 1) s; n = int(n / 36) }; return s }
  NR == 1 { print; for (i = 1; i <= NF; i++) col[$i] = i; next }
  { print; ++made; taken[$col["ARPT_ID"]]; taken[$col["ICAO_ID"]] }
  # a quoted field may hold commas: only rows that split into the header count are remade
  NF == length(col) { line[++kept] = $0 }
  END {
    for (n = 0; made < rows; n++) {
      if (base36(n) in taken) continue  # each ident names one airport
      $0 = line[n % kept + 1]
      $col["SITE_NO"] = sprintf("%08d.*A", n)
      $col["ARPT_ID"] = base36(n)
      $col["ICAO_ID"] = ""
      $col["LAT_DECIMAL"] = sprintf("%.6f", 25 + (n % 1000) * 0.024)
      $col["LONG_DECIMAL"] = sprintf("%.6f", -124 + int(n / 1000) * 0.057 / (rows / 1000000))
      print
      ++made
    }
  }' "$fixture/APT_BASE.csv" >"$work/sub/APT_BASE.csv"
zip -qj "$work/sub.zip" "$work/sub"/*.csv
echo "APT_BASE.csv: $(($(wc -l <"$work/sub/APT_BASE.csv") - 1)) records, $(stat -c %s "$work/sub/APT_BASE.csv") bytes"

measure() {  # label command...: wall-clock seconds and peak resident memory
  local label=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  read -r seconds kb <"$work/time"
  printf '%-14s %7.2f s  %8.1f MB peak\n' "$label" "$seconds" "$(awk -v k="$kb" 'BEGIN {print k / 1024}')"
  echo "$seconds" >"$work/$label.s"
}
measure "unzip -p" unzip -p "$work/sub.zip"
measure databuild "$databuild" --nasr "$work/sub.zip" "$out" --wmm "$wmm" --date 2026.0
awk -v u="$(cat "$work/unzip -p.s")" -v b="$(cat "$work/databuild.s")" \
  'BEGIN {printf "ratio: %.2f (goal < 2)\n", b / (u > 0 ? u : 0.01)}'
