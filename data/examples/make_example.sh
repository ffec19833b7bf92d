#!/bin/sh
# Makes an example lesson's network: the terminal front end reads the
# lesson's script and saves the network it built.
#
#   make_example.sh KOVIRA SCRIPT OUTPUT.kvr
#
# Every line of the script must be understood and raise no error dialog, so
# that a mistake in a script stops the build rather than ship a lesson that
# lacks a fact.
set -eu
kovira=$1
script=$2
output=$3

mkdir -p "$(dirname "$output")"
rm -f "$output"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# The save dialog takes the file's name from the line after SAVE.
replies=$({ cat "$script"; printf 'SAVE.\n%s\n' "$output"; } | "$kovira" --tty 2> "$errors")

failed=0
if printf '%s\n' "$replies" | grep -q "I don't understand"; then
  printf '%s\n' "$replies" | grep -B1 "I don't understand" >&2
  echo "$script: a line was not understood" >&2
  failed=1
fi
if grep -qE '^(Error|Warning|Confirmation|Information): ' "$errors"; then
  cat "$errors" >&2
  echo "$script: a line raised a dialog" >&2
  failed=1
fi
if [ ! -s "$output" ]; then
  echo "$script: no network was saved in $output" >&2
  failed=1
fi
if [ $failed -ne 0 ]; then
  rm -f "$output"
  exit 1
fi
