#!/usr/bin/env bash
# `kovira FILE.kvr` in the desktop program (offscreen): the network named
# (relative to the working folder) opens once the window is up. A file that
# opened is listed among the recent networks, so the settings file, kept in
# the scratch folder, shows it.
set -u
kovira=$(realpath "$1")
source "$(dirname "$0")/../transcripts/kvr_file.sh"
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir nets
kvr_cat_network > "nets/my cats.kvr"
settings="$scratch/config/kovira/kovira.ini"

XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen "$kovira" "nets/my cats.kvr" \
  > kovira.out 2> kovira.err &
pid=$!
for _ in $(seq 200); do  # up to 20 s: a sanitizer build starts slowly
  if grep -q "my cats" "$settings" 2> /dev/null; then break; fi
  sleep 0.1
done
if ! grep -qx "files=$(pwd -P)/nets/my cats.kvr" "$settings" 2> /dev/null &&
   ! grep -qx "files=$scratch/nets/my cats.kvr" "$settings" 2> /dev/null; then
  echo "the network named on the command line was not opened"
  cat "$settings" kovira.err 2> /dev/null
  exit 1
fi
exit 0
