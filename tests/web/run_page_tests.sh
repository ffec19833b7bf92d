#!/usr/bin/env bash
# Runs the page's tests (run_tests.mjs) in headless Chromium. A test that
# fails is run once more on its own: a few wait on the browser's own
# background work (a file written back through a handle), which now and then
# does not come in time in a run of the whole list. A fault of the page fails
# both runs, and the status is then non-zero; what failed first is always
# printed.
#
#   run_page_tests.sh NODE_COMMAND...   (e.g. node --no-experimental-fetch)
set -u
if [ $# -lt 1 ]; then
  echo "usage: $0 NODE_COMMAND..." >&2
  exit 2
fi
tests=$(dirname -- "$(realpath -- "$0")")/run_tests.mjs
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" "$tests" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0

# The names of the tests and suites that failed, from the TAP output.
mapfile -t failed < <(sed -nE 's/^ *not ok [0-9]+ - (.*)$/\1/p' "$log" | sed -E 's/ # .*$//' | sort -u)
if [ "${#failed[@]}" -eq 0 ]; then
  echo "run_page_tests: the tests failed before naming a test" >&2
  exit "$status"
fi
patterns=()
for name in "${failed[@]}"; do
  # A name as a regular expression that matches it exactly.
  escaped=$(printf '%s' "$name" | sed -E 's/[][\\.^$*+?(){}|/]/\\&/g')
  patterns+=("--test-name-pattern=^${escaped}\$")
done
echo "run_page_tests: failed: ${failed[*]}" >&2
echo "run_page_tests: running them once more on their own" >&2
"$@" "${patterns[@]}" "$tests"
