#!/usr/bin/env bash
# The network file named on the command line: one at most, "--" ends the
# options, and without --tty (and without a display) the terminal front end
# opens it too.
set -u
kovira=$(realpath "$1")
source "$(dirname "$0")/../transcripts/kvr_file.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
kvr_cat_network > cat.kvr
kvr_cat_network > dog.kvr

failed=0
# Arguments that are refused: status 2, a message naming what is wrong, and
# no start-up transcript.
refused() {  # expected stderr pattern, arguments...
  local pattern=$1
  shift
  local out status
  out=$(printf 'IS TOM A CAT?\n' | "$kovira" "$@" 2> stderr.txt)
  status=$?
  if [ "$status" -ne 2 ]; then echo "$*: status $status, not 2"; failed=1; fi
  if ! grep -q -- "$pattern" stderr.txt; then
    echo "$*: stderr lacks '$pattern':"; cat stderr.txt; failed=1
  fi
  if [ -n "$out" ]; then echo "$*: the program ran:"; echo "$out"; failed=1; fi
}
refused "only one network file can be opened: dog.kvr" --tty cat.kvr dog.kvr
refused "only one network file can be opened: dog.kvr" cat.kvr --tty dog.kvr
refused "only one network file can be opened: --tty" --tty -- cat.kvr --tty
refused "unknown option --open" --tty --open cat.kvr

# No display: the terminal front end, which opens the file like --tty does.
out=$(printf 'IS TOM A CAT?\n' |
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$kovira" cat.kvr 2> stderr.txt)
if ! grep -qx "4 nodes  and  2 links loaded from $(pwd -P)/cat.kvr." <<< "$out" &&
   ! grep -qx "4 nodes  and  2 links loaded from $scratch/cat.kvr." <<< "$out"; then
  echo "without --tty: the file was not opened:"; echo "$out"; failed=1
fi
if ! grep -qx "YES" <<< "$out"; then echo "without --tty: the network is not the file's"; failed=1; fi
if ! grep -q "no display found" stderr.txt; then echo "without --tty: no word of the terminal"; failed=1; fi
exit $failed
