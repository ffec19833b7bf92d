#!/usr/bin/env bash
# Runs one transcript case: feeds CASE.in to `kovira --tty` in a scratch
# folder and compares standard output with CASE.out and, when CASE.err
# exists, standard error with it; then runs CASE.check there if it exists.
# The scratch folder's path is written @DIR@ in the expected texts.
set -u
kovira=$1
case=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
"$kovira" --tty < "$case.in" > stdout.txt 2> stderr.txt
status=$?
dir=$(pwd -P)
sed -i "s|$dir|@DIR@|g" stdout.txt stderr.txt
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
