#!/usr/bin/env bash
# Checks the built manual pages: check_pages.sh BIN_DIR MAN_DIR PAGE...
# Each page renders with man -l without a warning. A section 1 page agrees with what the
# program's --help shows: its SYNOPSIS holds the synopsis lines, its FILES names every file
# and its EXIT STATUS every status.
set -uo pipefail
bin=$1 man_dir=$2
shift 2
failed=0
squeeze() { tr -s ' \t\n' ' ' | sed 's/^ //; s/ $//'; }
# The body of a section of the rendered text, its heading and the next heading left out.
section() { printf '%s\n' "$1" | sed -n "/^$2\$/,/^[A-Z]/p" | sed '1d;$d'; }
# The lines of a --help section ("Files:", "Exit status:"), up to the blank line after it.
help_section() { printf '%s\n' "$1" | sed -n "/^$2\$/,/^\$/p" | sed '1d;/^$/d'; }

for page in "$@"; do
  file=$man_dir/$page
  if [ ! -s "$file" ]; then
    echo "$page: not built"; failed=1; continue
  fi
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: man warns:"; echo "$warnings"; failed=1
  fi
  text=$(MANWIDTH=200 man -l "$file" 2>/dev/null | col -bx)
  printf '%s\n' "$text" | grep -q "^NAME" || { echo "$page: no NAME section"; failed=1; }
  case $page in *.1) ;; *) continue ;; esac

  program=${page%.1}
  help=$("$bin/$program" --help)
  synopsis=$(section "$text" SYNOPSIS | squeeze)
  # The usage lines of --help, up to the line of --help itself.
  while IFS= read -r line; do
    line=$(printf '%s' "${line#usage: }" | squeeze)
    [ -z "$line" ] && break
    case $line in *" --help | --version") continue ;; esac
    case " $synopsis " in
      *" $line "*) ;;
      *) echo "$page: SYNOPSIS lacks \"$line\" (it has \"$synopsis\")"; failed=1 ;;
    esac
  done <<<"$help"

  # Every file name of --help (the words before its description; a DIR/ prefix dropped).
  files=$(section "$text" FILES)
  while IFS= read -r line; do
    names=$(printf '%s\n' "$line" | sed 's/^ *//; s/   *.*//')
    for name in $names; do
      name=${name#DIR/}
      case $name in *.*) ;; *) continue ;; esac  # SOURCE, IN: the page's own words
      printf '%s\n' "$files" | grep -qF -- "$name" ||
        { echo "$page: FILES lacks $name"; failed=1; }
    done
  done < <(help_section "$help" "Files:")

  # Every exit status of --help, and no other.
  statuses=$(section "$text" "EXIT STATUS" | grep -E '^ *[0-9]+ *$' | squeeze)
  expected=$(help_section "$help" "Exit status:" | grep -oE '^  [0-9]+' | squeeze)
  [ "$statuses" = "$expected" ] ||
    { echo "$page: EXIT STATUS has \"$statuses\", --help \"$expected\""; failed=1; }
done
[ $failed -eq 0 ] && echo "$# pages render without warnings and agree with --help"
exit $failed
