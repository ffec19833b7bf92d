#!/usr/bin/env bash
# A script line of 200 MB without a line end: its first 64 KiB are kept and
# echoed, the rest is read and dropped, and the lines after it run. Memory
# stays small: the program runs within a 64 MB address space (a sanitizer
# build, which reserves far more, runs without the limit: say so with a
# second argument, "sanitized").
set -u
kovira=$(realpath "$1")
sanitized=${2:-}
export LC_ALL=C  # lengths in bytes
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

limit=(prlimit --as=64000000)
[ "$sanitized" = sanitized ] && limit=()
kept=65536
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# letter LENGTH: that many of one letter, never held in this shell's memory.
letters() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# The long line in the middle of a script, then as its last line without a
# line end.
{ printf 'TOM IS A CAT.\n'; letters 200000000 A; printf '\nIS TOM A CAT?\n'; letters 200000000 B; } |
  "${limit[@]}" "$kovira" --tty > out.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || { fail "exit status $status"; cat err.txt; }
[ -s err.txt ] && fail "unexpected standard error: $(head -c 300 err.txt)"
# Each long line is echoed with what was kept of it; the lines after run.
lengths=$(awk 'length($0) > 1000 { printf "%s%d;", substr($0, 1, 4), length($0) }' out.txt)
[ "$lengths" = " > A$((kept + 3)); > B$((kept + 3));" ] || fail "long lines echoed as: $lengths"
grep -qx YES out.txt || fail "the question after the long line was not answered"

# A line cut at its limit keeps whole characters only (Á is two bytes).
{ printf 'x'; head -c 40000 /dev/zero | sed 's/\x0/Á/g'; printf '\n'; } |
  "$kovira" --tty > out.txt 2> err.txt
echo=$(grep '^ > x' out.txt)
[ "${#echo}" -eq $((3 + 1 + 2 * ((kept - 1) / 2))) ] || fail "the cut line is ${#echo} bytes"
grep -q '?' <<< "$echo" && fail "the cut left a broken character"
exit $failed
