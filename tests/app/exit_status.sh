#!/usr/bin/env bash
# The exit status tells the truth in every mode: text that could not be
# written to standard output or standard error (a full disk, a stream closed
# from the start) makes it non-zero, as does standard input that cannot be
# read; a stream that was closed but never written to is no failure.
set -u
kovira=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
printf '%s\n' 'TOM IS A CAT.' 'SAVE.' 'Cats' 'Anna' 'cat' | "$kovira" --tty > /dev/null 2>&1
[ -f cat.kvr ] || { echo "FAIL: the network was not saved"; exit 1; }
printf 'IS TOM A CAT?\n' > question.txt  # writes to standard output only
printf 'OPEN.\nmissing\n' > dialog.txt   # writes to standard error too

failed=0
# status | arguments | redirections, after `< question.txt > out.txt 2> err.txt`
# | what standard error must hold, when it is told
cases=(
  "0|--help||"
  "1|--help|>/dev/full|kovira: write error: No space left on device"
  "1|--help|>&-|kovira: write error: Bad file descriptor"
  "0|--help|2>/dev/full|"
  "0|--help|2>&-|"
  "0|--version||"
  "1|--version|>/dev/full|kovira: write error: No space left on device"
  "1|--version|>&-|kovira: write error: Bad file descriptor"
  "0|--tty||"
  "1|--tty|>/dev/full|kovira: write error"
  "1|--tty|>&-|kovira: write error"
  "0|--tty|2>&-|"
  "1|--tty|< dialog.txt 2>/dev/full|"
  "1|--tty|< dialog.txt 2>&-|"
  "1|--tty|<&-|kovira: cannot read standard input: Bad file descriptor"
  "1|--tty|< /|kovira: cannot read standard input: Is a directory"
  "0|--export-dot cat.kvr||"
  "1|--export-dot cat.kvr|>/dev/full|kovira: write error"
  "1|--export-dot cat.kvr|>&-|kovira: write error"
  "0|--export-dot cat.kvr|2>/dev/full|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r want arguments redirections message <<< "$row"
  rm -f err.txt
  eval "\"\$kovira\" $arguments < question.txt > out.txt 2> err.txt $redirections"
  status=$?
  [ "$status" -eq "$want" ] ||
    { echo "FAIL: kovira $arguments $redirections: status $status, not $want"; failed=1; }
  if [ -n "$message" ] && ! grep -qxF -- "$message" err.txt; then
    echo "FAIL: kovira $arguments $redirections: standard error lacks '$message':"
    cat err.txt
    failed=1
  fi
done
exit $failed
