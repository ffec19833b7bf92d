#!/usr/bin/env bash
# Script throughput of the terminal front end: a script of statements and
# questions (100,000 lines unless told otherwise) piped through
# `kovira --tty` to /dev/null, against `cat` of the same script as the floor;
# then the same script with both streams to one file (`>out 2>&1`) against
# standard error to /dev/null, which must cost little more: the dialogs'
# lines share standard output's buffer instead of a flush each.
# Each is run several times; the best time counts.
#   usage: bench/throughput.sh path/to/kovira [lines] [runs]
set -euo pipefail

kovira=${1:?usage: $0 path/to/kovira [lines] [runs]}
lines=${2:-100000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$work/script.txt

# Statements and questions over a network of about 90 names: 30 individuals,
# 30 classes in a tree (class c is a subclass of class c/2), 10 slot names and
# 20 fillers. Statements repeat as the network fills, and are then refused as
# existing links, as in a long session.
awk -v lines="$lines" 'BEGIN {
  srand(20261214);
  for (i = 0; i < lines; i++) {
    c = 1 + int(rand() * 29);
    ind = "TOM" int(rand() * 30); cls = "CLASS" c; sup = "CLASS" int(c / 2);
    slot = "SLOT" int(rand() * 10); fill = "VALUE" int(rand() * 20);
    r = int(rand() * 10);
    if (r == 0) print ind " IS A " cls ".";
    else if (r == 1) print "A " cls " IS A " sup ".";
    else if (r == 2) print ind "'"'"'S " slot " IS " fill ".";
    else if (r == 3) print "A " cls "'"'"'S " slot " IS " fill ".";
    else if (r == 4) print "IS " ind " A " cls "?";
    else if (r == 5) print "IS A " cls " A " sup "?";
    else if (r == 6) print "IS " ind "'"'"'S " slot " " fill "?";
    else if (r == 7) print "IS A " cls "'"'"'S " slot " " fill "?";
    else if (r == 8) print "WHAT IS " ind "'"'"'S " slot "?";
    else print "WHAT IS A " cls "'"'"'S " slot "?";
  }
}' > "$script"

# Best wall-clock time of a command, in milliseconds.
best_ms() {
  local best="" start end ms
  for ((run = 0; run < runs; run++)); do
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
run_cat() { cat "$script" > /dev/null; }
run_kovira() { "$kovira" --tty < "$script" > /dev/null 2>&1; }
run_one_file() { "$kovira" --tty < "$script" > "$work/out.txt" 2>&1; }
run_no_stderr() { "$kovira" --tty < "$script" > "$work/out.txt" 2> /dev/null; }

bytes=$(wc -c < "$script")
cat_ms=$(best_ms run_cat)
kovira_ms=$(best_ms run_kovira)
echo "script: $lines lines, $bytes bytes; best of $runs runs"
echo "cat:    ${cat_ms} ms"
echo "kovira: ${kovira_ms} ms"
awk -v k="$kovira_ms" -v c="$cat_ms" 'BEGIN {
  if (c < 1) c = 1;
  printf "ratio:  %.1f x the floor\n", k / c
}'
one_file_ms=$(best_ms run_one_file)
no_stderr_ms=$(best_ms run_no_stderr)
echo "kovira >out 2>&1:        ${one_file_ms} ms"
echo "kovira >out 2>/dev/null: ${no_stderr_ms} ms"
awk -v a="$one_file_ms" -v b="$no_stderr_ms" 'BEGIN {
  if (b < 1) b = 1;
  printf "ratio:  %.2f x with both streams to one file\n", a / b
}'
