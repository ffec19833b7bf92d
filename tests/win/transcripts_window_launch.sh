#!/usr/bin/env bash
# Without a mode, the console program starts the window program beside it
# with its own arguments, exactly as given, and returns at once with status
# 0; with no window program beside it, it says so and runs in the console.
# `kovira` typed in a console runs it, not the window program.
#
#   transcripts_window_launch.sh KOVIRA.COM STUB.EXE
set -u
kovira=$(realpath "$1")
stub=$(realpath "$2")
source "$(dirname "$0")/wine_prefix.sh"
folder=$KOVIRA_WINE_PREFIX_DIR/program
mkdir "$folder" && cp "$kovira" "$folder/kovira.com" || exit 1
cd "$KOVIRA_WINE_PREFIX_DIR" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Alone, it runs the terminal front end on what it is given.
printf 'IS TOM A CAT?\n' | "$KOVIRA_WINE" "$(winepath -w "$folder/kovira.com")" > out.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "alone: status $status"
grep -qxF "kovira: the window program kovira.exe is not beside this one; using the console" err.txt ||
  fail "alone: standard error says: $(cat err.txt)"
grep -qxF " > IS TOM A CAT?" out.txt || fail "alone: the line was not carried out"

# Beside the window program, it starts it and ends.
cp "$stub" "$folder/kovira.exe" || exit 1
export KOVIRA_STUB_RECORD
KOVIRA_STUB_RECORD=$(winepath -w "$KOVIRA_WINE_PREFIX_DIR/record.txt")
"$KOVIRA_WINE" "$(winepath -w "$folder/kovira.com")" "őzike és кот.kvr" </dev/null > out.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "beside the window: status $status"
[ -s out.txt ] && fail "beside the window: standard output says: $(cat out.txt)"
[ -s err.txt ] && fail "beside the window: standard error says: $(cat err.txt)"
# The window program runs on its own: its record may come a moment later.
for ((i = 0; i < 100; i++)); do
  [ -s "$KOVIRA_WINE_PREFIX_DIR/record.txt" ] && break
  sleep 0.1
done
expected="\"$(winepath -w "$folder/kovira.exe")\" \"őzike és кот.kvr\""
[ "$(cat "$KOVIRA_WINE_PREFIX_DIR/record.txt" 2>/dev/null)" = "$expected" ] ||
  fail "the window program was given: $(cat "$KOVIRA_WINE_PREFIX_DIR/record.txt" 2>/dev/null), not $expected"
# `kovira` typed in a console finds the console program first (.COM comes
# before .EXE), so that `kovira --tty` runs in the console.
version=$("$KOVIRA_WINE" "$(winepath -w "$folder/kovira.com")" --version)
typed=$("$KOVIRA_WINE" cmd /c "cd /d $(winepath -w "$folder") && kovira --version" </dev/null)
[ "${typed%$'\r'}" = "$version" ] || fail "kovira typed in a console gave '$typed', not '$version'"
[ "$failed" -eq 0 ] && echo "window launch: all checks passed"
exit $failed
