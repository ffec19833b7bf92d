#!/usr/bin/env bash
# Runs every fuzz target for a while (FUZZ_SECONDS, 60 by default) from its
# seed corpus, with the dictionary and a 10-second limit per input, and prints
# what each run did. Inputs found along the way stay in BUILD/fuzz-corpus; an
# input that makes a target fail is copied into fuzz/crashes/TARGET/, where
# the ordinary build's replay test runs it from then on.
#   fuzz/run.sh BUILD [SECONDS]
set -uo pipefail
build=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in loader typed_lines dot_plain kept_desktop; do
  work="$build/fuzz-corpus/$target"
  artifacts="$build/fuzz-artifacts/$target"
  log="$build/fuzz-$target.log"
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$root/fuzz/$target.dict" -artifact_prefix="$artifacts/" "$work" "$root/fuzz/corpus/$target" \
    > "$log" 2>&1
  result=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  echo "fuzz $target: ${runs:-?} executions in ${seconds}s (${speed:-?}/s); last status: ${last:-none}"
  if [ "$result" -ne 0 ]; then
    status=1
    echo "fuzz $target FAILED (log: $log):"
    grep -E 'ERROR|fuzz property failed|SUMMARY' "$log" | head -20
    for found in "$artifacts"/*; do
      [ -f "$found" ] || continue
      keep="$root/fuzz/crashes/$target/$target-$(sha1sum "$found" | cut -c1-16)"
      cp "$found" "$keep"
      echo "kept as $keep"
    done
  fi
done
exit $status
