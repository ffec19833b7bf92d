#!/usr/bin/env bash
# Runs transcript cases: for each CASE (a path without its extension), runs
# CASE.setup (if it exists) in a scratch folder, feeds CASE.in to
# `kovira --tty` there (followed by the arguments in CASE.args, one a line,
# when it exists) and compares standard output with CASE.out and, when
# CASE.err exists, standard error with it; then runs CASE.check there if it
# exists. The scratch folder's path, which changes from run to run, reads
# @SCRATCH@ in the compared output.
#
#   run_transcript.sh [--bless] KOVIRA CASE...
#
# --bless writes what the program does now as the expected output instead:
# CASE.out, and CASE.err when it exists. Read the diff before committing it.
set -u
bless=no
if [ "${1:-}" = --bless ]; then
  bless=yes
  shift
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 [--bless] KOVIRA CASE..." >&2
  exit 2
fi
kovira=$(realpath "$1")
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs one case in the empty scratch folder; 0 when it passed (or was blessed).
run_case() {
  local case=$1 status failed=0
  if [ -f "$case.setup" ] && ! CASE_DIR=$(dirname "$case") bash "$case.setup"; then
    echo "setup $case.setup failed"
    return 1
  fi
  local args=()
  if [ -f "$case.args" ]; then mapfile -t args < "$case.args"; fi
  "$kovira" --tty "${args[@]}" < "$case.in" > stdout.txt 2> stderr.txt
  status=$?
  for path in "$(pwd -P)" "$scratch"; do
    sed -i "s|$path|@SCRATCH@|g" stdout.txt stderr.txt
  done
  if [ "$status" -ne 0 ]; then
    echo "kovira exited with status $status"
    cat stderr.txt
    failed=1
  fi
  if [ "$bless" = yes ]; then
    cp stdout.txt "$case.out"
    if [ -f "$case.err" ]; then cp stderr.txt "$case.err"; fi
  else
    if ! diff -u "$case.out" stdout.txt; then failed=1; fi
    if [ -f "$case.err" ] && ! diff -u "$case.err" stderr.txt; then failed=1; fi
  fi
  if [ -f "$case.check" ] && ! CASE_DIR=$(dirname "$case") bash "$case.check"; then
    echo "check $case.check failed"
    failed=1
  fi
  return $failed
}

failed=0
for case in "$@"; do
  case=$(realpath "$case")
  rm -rf "$scratch"
  mkdir "$scratch"
  if ! (cd "$scratch" && run_case "$case"); then
    [ $# -eq 1 ] || echo "FAILED: $case"
    failed=1
  fi
done
exit $failed
