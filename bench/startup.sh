#!/usr/bin/env bash
# How fast the terminal program starts: `kovira --tty </dev/null`,
# `kovira --version` and `kovira --export-dot FILE` against a trivial C
# program (/bin/true), side by side in one run: the median of many starts and
# the peak memory of each.
#   usage: bench/startup.sh path/to/kovira path/to/process_timer [runs]
set -euo pipefail

kovira=${1:?usage: $0 path/to/kovira path/to/process_timer [runs]}
timer=${2:?usage: $0 path/to/kovira path/to/process_timer [runs]}
runs=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A network of a few names to export.
printf '%s\n' 'TOM IS A CAT.' 'A CAT IS AN ANIMAL.' "A CAT'S COLOUR IS GREY." \
  'SAVE.' 'Cats' 'Anna' "$work/cats" | "$kovira" --tty > /dev/null 2>&1

"$timer" 20 /bin/true > /dev/null  # the first starts of anything are slower
floor=$("$timer" "$runs" /bin/true)
floor_ms=${floor% *}
printf '%-28s %9s %8s %10s\n' "what" "median" "ratio" "peak"
report() {  # name, then the command
  local name=$1 result ms kb
  shift
  result=$("$timer" "$runs" "$@")
  ms=${result% *}
  kb=${result#* }
  awk -v n="$name" -v m="$ms" -v f="$floor_ms" -v k="$kb" \
    'BEGIN { printf "%-28s %6.2f ms %7.1fx %7.1f MB\n", n, m, m / f, k / 1024 }'
}
report "true (trivial C program)" /bin/true
report "kovira --tty </dev/null" "$kovira" --tty
report "kovira --version" "$kovira" --version
report "kovira --export-dot FILE" "$kovira" --export-dot "$work/cats.kvr"
