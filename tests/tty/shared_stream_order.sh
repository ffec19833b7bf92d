#!/usr/bin/env bash
# Both streams to one file (`>out 2>&1`) or one pipe: every line stands where
# it was written, dialogs and captions among the history lines, although
# they no longer flush one by one.
set -u
kovira=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
script=$'TOM IS A CAT.\nTOM IS A CAT.\n:title\nCats\nIS TOM A CAT?\nNEW.\nn\nWHAT IS TOM\'S COLOUR?\n'
# The order a person sees: history lines and the frame's lines interleaved.
expected=' > TOM IS A CAT.
Understood.

 > TOM IS A CAT.
Error: ERROR: That link already exists!
Understood.
Set title
Title: 
Kovira - Cats

 > IS TOM A CAT?
YES

 > NEW.
Confirmation: Network is unsaved.
Are you sure?
[Yes/No] 
Clearing network canceled

 > WHAT IS TOM'"'"'S COLOUR?
I don'"'"'t know COLOUR'
failed=0
check() {  # name, file holding the output
  if ! diff <(sed -n '/^ > TOM IS A CAT\.$/,$p' "$2") <(printf '%s\n' "$expected") > diff.txt; then
    echo "$1: lines out of order"; cat diff.txt; failed=1
  fi
}
printf '%s' "$script" | "$kovira" --tty > file.txt 2>&1
check "one file" file.txt
printf '%s' "$script" | "$kovira" --tty 2>&1 | cat > pipe.txt
check "one pipe" pipe.txt
exit $failed
