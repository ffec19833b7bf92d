#!/usr/bin/env bash
# Writes the expected output of transcript cases from what the program does
# now: `bless.sh BUILD_DIR NAME...`. Read the diff before committing it.
set -eu
kovira=$(realpath "$1")
shift
cases=$(cd "$(dirname "$0")/cases" && pwd)
for name in "$@"; do
  scratch=$(mktemp -d)
  (cd "$scratch" && if [ -f "$cases/$name.setup" ]; then CASE_DIR=$cases bash "$cases/$name.setup"; fi
   args=()
   if [ -f "$cases/$name.args" ]; then mapfile -t args < "$cases/$name.args"; fi
   "$kovira" --tty "${args[@]}" < "$cases/$name.in" > stdout.txt 2> stderr.txt || true
   for path in "$(pwd -P)" "$scratch"; do sed -i "s|$path|@SCRATCH@|g" stdout.txt stderr.txt; done)
  cp "$scratch/stdout.txt" "$cases/$name.out"
  if [ -f "$cases/$name.err" ]; then cp "$scratch/stderr.txt" "$cases/$name.err"; fi
  rm -rf "$scratch"
done
