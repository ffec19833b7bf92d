#!/usr/bin/env bash
# Writes the expected output of transcript cases from what the program does
# now: `bless.sh BUILD_DIR NAME...`. Read the diff before committing it.
set -eu
kovira=$(realpath "$1")
shift
cases=$(cd "$(dirname "$0")/cases" && pwd)
for name in "$@"; do
  scratch=$(mktemp -d)
  (cd "$scratch" && "$kovira" --tty < "$cases/$name.in" > stdout.txt 2> stderr.txt || true
   dir=$(pwd -P); sed -i "s|$dir|@DIR@|g" stdout.txt stderr.txt)
  cp "$scratch/stdout.txt" "$cases/$name.out"
  if [ -f "$cases/$name.err" ]; then cp "$scratch/stderr.txt" "$cases/$name.err"; fi
  rm -rf "$scratch"
done
