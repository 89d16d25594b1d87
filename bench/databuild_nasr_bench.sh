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
# The files are the FAA's layout: text fields and header names quoted, commas inside quotes, so
# each line is split by a quote-aware scan and the rows made keep every other field's bytes.
awk -v rows="$rows" '
  # four base-36 digits: an airport ident of the width the databases hold, 1679616 of them
  function base36(n,   s, k) { s = ""; for (k = 0; k < 4; k++) { s = substr("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", n % 36 + 1, 1) s; n = int(n / 36) }; return s }
  # splits line into raw[1..n] as written (quotes kept) and text[1..n] unquoted; returns n
  function split_csv(line, raw, text,   n, i, c, len, start, field) {
    n = 0; i = 1; len = length(line)
    while (1) {
      field = ""; start = i
      if (substr(line, i, 1) == "\"") {
        i++
        while (i <= len) {
          c = substr(line, i, 1)
          if (c == "\"") {
            if (substr(line, i + 1, 1) == "\"") { field = field "\""; i += 2; continue }
            i++; break
          }
          field = field c; i++
        }
        while (i <= len && substr(line, i, 1) != ",") { field = field substr(line, i, 1); i++ }
      } else {
        while (i <= len && substr(line, i, 1) != ",") { field = field substr(line, i, 1); i++ }
      }
      raw[++n] = substr(line, start, i - start); text[n] = field
      if (i > len) return n
      i++
    }
  }
  NR == 1 {
    print; width = split_csv($0, raw, text)
    for (i = 1; i <= width; i++) col[text[i]] = i
    # the fields each new row rewrites, in their order in the line
    m = 0
    for (i = 1; i <= width; i++)
      if (text[i] == "SITE_NO" || text[i] == "ARPT_ID" || text[i] == "ICAO_ID" || text[i] == "LAT_DECIMAL" || text[i] == "LONG_DECIMAL") order[++m] = text[i]
    if (m != 5) { print "APT_BASE.csv: header lacks a column the bench rewrites" > "/dev/stderr"; exit 1 }
    next
  }
  {
    print; ++made
    if (split_csv($0, raw, text) != width) { print "APT_BASE.csv: line " NR ": fields differ from the header" > "/dev/stderr"; exit 1 }
    taken[text[col["ARPT_ID"]]]; taken[text[col["ICAO_ID"]]]
    # the row as a printf format: its own bytes, with %s where a rewritten field stands
    fmt = ""
    for (i = 1; i <= width; i++) {
      f = raw[i]; gsub(/%/, "%%", f)
      for (k = 1; k <= m; k++) if (col[order[k]] == i) f = "%s"
      fmt = fmt (i > 1 ? "," : "") f
    }
    template[++kept] = fmt "\n"
  }
  END {
    for (n = 0; made < rows; n++) {
      if (base36(n) in taken) continue  # each ident names one airport
      value["SITE_NO"] = sprintf("\"%08d.*A\"", n)
      value["ARPT_ID"] = "\"" base36(n) "\""
      value["ICAO_ID"] = "\"\""
      value["LAT_DECIMAL"] = sprintf("%.8f", 25 + (n % 1000) * 0.024)
      value["LONG_DECIMAL"] = sprintf("%.8f", -124 + int(n / 1000) * 0.057 / (rows / 1000000))
      printf template[n % kept + 1], value[order[1]], value[order[2]], value[order[3]], value[order[4]], value[order[5]]
      ++made
    }
  }' "$fixture/APT_BASE.csv" >"$work/sub/APT_BASE.csv"
zip -qj "$work/sub.zip" "$work/sub"/*.csv
echo "APT_BASE.csv: $(($(wc -l <"$work/sub/APT_BASE.csv") - 1)) records, $(stat -c %s "$work/sub/APT_BASE.csv") bytes"

measure() {  # label output command...: wall-clock seconds and peak resident memory
  local label=$1 output=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >"$output" 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
  read -r seconds kb <"$work/time"
  printf '%-14s %7.2f s  %8.1f MB peak\n' "$label" "$seconds" "$(awk -v k="$kb" 'BEGIN {print k / 1024}')"
  echo "$seconds" >"$work/$label.s"
}
# The generated files' write-back would otherwise fall into the timings (the build flushes its set).
sync
measure "unzip -p" /dev/null unzip -p "$work/sub.zip"
measure databuild "$work/databuild.out" "$databuild" --nasr "$work/sub.zip" "$out" --wmm "$wmm" --date 2026.0
cat "$work/databuild.out"
awk -v u="$(cat "$work/unzip -p.s")" -v b="$(cat "$work/databuild.s")" \
  'BEGIN {printf "ratio: %.2f (goal < 2)\n", b / (u > 0 ? u : 0.01)}'
