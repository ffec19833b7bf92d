#!/usr/bin/env bash
# Runs one transcript case: runs CASE.setup (if it exists) in a scratch
# folder, feeds CASE.in to `kovira --tty` there (followed by the arguments in
# CASE.args, one a line, when it exists) and compares standard output
# with CASE.out and, when CASE.err exists, standard error with it; then runs
# CASE.check there if it exists. The scratch folder's path, which changes from
# run to run, reads @SCRATCH@ in the compared output.
set -u
kovira=$1
case=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
if [ -f "$case.setup" ] && ! CASE_DIR=$(dirname "$case") bash "$case.setup"; then
  echo "setup $case.setup failed"; exit 1
fi
args=()
if [ -f "$case.args" ]; then mapfile -t args < "$case.args"; fi
"$kovira" --tty "${args[@]}" < "$case.in" > stdout.txt 2> stderr.txt
status=$?
for path in "$(pwd -P)" "$scratch"; do
  sed -i "s|$path|@SCRATCH@|g" stdout.txt stderr.txt
done
failed=0
if [ "$status" -ne 0 ]; then
  echo "kovira exited with status $status"; cat stderr.txt; failed=1
fi
if ! diff -u "$case.out" stdout.txt; then failed=1; fi
if [ -f "$case.err" ] && ! diff -u "$case.err" stderr.txt; then failed=1; fi
if [ -f "$case.check" ] && ! CASE_DIR=$(dirname "$case") bash "$case.check"; then
  echo "check $case.check failed"; failed=1
fi
exit $failed
