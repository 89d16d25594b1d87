#!/usr/bin/env bash
# Remakes the README's pictures of a real flight (KSFO to KLAX via SFO V25 RZS) from a build:
# the plan form as text, a printed log page as PNG, the chart as PNG.
#   bash scripts/guide-pictures.sh [BUILD]    # BUILD (default build) holds bin/ and run/
# Needs pdftoppm (poppler-utils). Writes docs/images/ and the plan form's block in README.md.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
images="$repo/docs/images"
for need in "$build/bin/plandesk" "$build/bin/screen-dump" "$build/run/apt.dat"; do
  [[ -e $need ]] || { echo "guide-pictures: $need is missing (build, then prepare $build/run)" >&2; exit 1; }
done
command -v pdftoppm >/dev/null || { echo "guide-pictures: pdftoppm is missing (poppler-utils)" >&2; exit 1; }

# The flight is planned in a scratch folder of its own, on a copy of the data.
flight=$(mktemp -d "${TMPDIR:-/tmp}/guide-flight.XXXXXX")
trap 'rm -rf "$flight"' EXIT
cp -r "$build/run/." "$flight/"
rm -f "$flight"/*'.$$$' "$flight"/{info.dft,myroutes.sav,briefer.afp,platform.cfg,lastshow.nav,plandesk.lock}
mkdir -p "$flight/pages" "$flight/chart"
printf 'printer = pdf pages\ngraphics = headless chart\n' >"$flight/platform.cfg"
printf 'key Left\n' >"$flight/chart/events"  # half a degree west: RZS and the route in view
# The winds come from the README's own bulletin, saved as the briefing log.
sed -n '/<!-- winds example: FB bulletin -->/,/<!-- end of winds example -->/p' "$repo/README.md" |
  sed '1,2d;$d' | sed '$d' >"$flight/briefer.afp"

# The pilot's keys: the form, F2 with INS in the editor, F4, F5, F8, Alt-X.
form=$("$build/bin/screen-dump" "$flight" "$build/bin/plandesk" <<'EOF'
wait F2 Verify
text KSFOKLAXSFO V25 RZS
key Tab
key Tab
text C172
key Tab
text N1234X065110
text 40
key Tab
text G0750500
text 8.5
key Tab
text J PILOT
key Tab
text 415-555-0100
text 1430
key F2
wait WAYPOINT LIST
settle
key Ins
settle
key Esc
wait ESC again
key Esc
wait F2 Verify
settle
dump
key F4
wait NAVIGATION LOG
settle
key Esc
wait F2 Verify
key F5
wait Printed to PDF
key Space
wait F2 Verify
key F8
settle
wait F2 Verify
alt x
wait update the
text n
wait ALT-X again
alt x
settle
EOF
)

mkdir -p "$images"
# Rows 1-24 of the display memory, trailing blanks dropped.
printf '%s\n' "$form" | head -n 24 | sed 's/ *$//' >"$images/plan-form.txt"
log=$(ls "$flight"/pages/hardlog-*.pdf)
# The first page's table at 100 dpi in grey, without smoothing, which keeps the file small.
pdftoppm -r 100 -gray -aa no -aaVector no -png -singlefile -x 0 -y 0 -W 850 -H 588 "$log" "$images/printed-log"
frames=("$flight"/chart/*.png)
cp "${frames[-1]}" "$images/chart.png"

# The README shows the form between its markers.
awk -v picture="$images/plan-form.txt" '
  /<!-- picture: plan form -->/ { print; print "```"; while ((getline line < picture) > 0) print line; print "```"; skip = 1; next }
  /<!-- end of picture -->/ { skip = 0 }
  !skip { print }' "$repo/README.md" >"$flight/README.md"
cp "$flight/README.md" "$repo/README.md"
ls -l "$images"
