#!/usr/bin/env bash
# File names typed into the terminal's file dialog are the system's bytes:
# names that the program's character set shows alike ("?") are still two
# files, a relative name goes into the folder the program started in, and a
# name the system cannot be given (a NUL byte; a relative name once that
# folder is gone) is refused with the reason, and nothing is written.
set -u
kovira=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "$*"; failed=1; }
nodes_in() {  # the history line of opening a file
  printf '' | "$kovira" --tty "$1" 2>/dev/null | grep 'loaded from'
}

# Two names outside the character set: two files, each with its own network.
printf 'TOM IS A CAT.\nSAVE.\nCats\nAnn\nnet\xF0\x9F\x98\x80\nREX IS A DOG.\nSAVE.\nnet\xF0\x9F\x98\x81\n' |
  "$kovira" --tty > out.txt 2> err.txt
[ -s err.txt ] && grep -q 'Error' err.txt && fail "faces: an error: $(cat err.txt)"
[ "$(grep -c "saved in $scratch/net?.kvr." out.txt)" -eq 2 ] || fail "faces: not shown with ?: $(cat out.txt)"
[ -e "net?.kvr" ] && fail "faces: net?.kvr written"
grep -q "^2 nodes  and  1 links loaded from $scratch/net?.kvr.$" <(nodes_in $'net\xF0\x9F\x98\x80.kvr') ||
  fail "faces: the first file is not the first network: $(nodes_in $'net\xF0\x9F\x98\x80.kvr')"
grep -q "^4 nodes  and  2 links loaded from $scratch/net?.kvr.$" <(nodes_in $'net\xF0\x9F\x98\x81.kvr') ||
  fail "faces: the second file is not the second network"

# A working folder whose name the character set lacks, beside one named as
# that name is shown.
mkdir "папка" "?????"
(cd "папка" && printf 'TOM IS A CAT.\nSAVE.\nCats\nAnn\nx\n' | "$kovira" --tty > ../out.txt 2> ../err.txt)
[ -f "папка/x.kvr" ] || fail "folder: x.kvr is not in the working folder: $(cat out.txt err.txt)"
[ -e "?????/x.kvr" ] && fail "folder: x.kvr went into the folder ?????"
grep -q "saved in $scratch/?????/x.kvr.$" out.txt || fail "folder: not shown with ?: $(cat out.txt)"

# A NUL byte in a typed name: refused, for a network and for a text file.
printf 'TOM IS A CAT.\nSAVE.\nCats\nAnn\nnul\0junk\nSAVE HISTORY.\nnul\0junk\n' |
  "$kovira" --tty > out.txt 2> err.txt
ls | grep -q '^nul' && fail "NUL: a file was written: $(ls)"
[ "$(grep -c 'A file name cannot hold a NUL character.' err.txt)" -eq 2 ] ||
  fail "NUL: the reason is not given twice: $(cat err.txt)"
grep -q "ERROR : $scratch/nul?junk.kvr could not be saved!" err.txt || fail "NUL: $(cat err.txt)"
grep -q 'saved in\|saved into' out.txt && fail "NUL: reported as saved: $(cat out.txt)"

# The working folder deleted while the program runs: a relative name is
# refused, a full one still saves. The folder goes once the program has
# started (its first prompt has been written out).
mkdir gone
root_had_x=$([ -e /x.kvr ] && echo yes || echo no)
mkfifo to_kovira from_kovira
(cd gone && exec "$kovira" --tty < "$scratch/to_kovira" > "$scratch/from_kovira" 2> "$scratch/err.txt") &
kovira_pid=$!
exec {to}> to_kovira {from}< from_kovira
while IFS= read -r -t 10 line <&"$from"; do
  case $line in *"type HELP."*) break ;; esac
done
rmdir gone || fail "gone: the folder could not be removed"
printf 'TOM IS A CAT.\nSAVE.\nCats\nAnn\nx\nSAVE.\n%s/kept\n' "$scratch" >&"$to"
exec {to}>&-
cat <&"$from" > out.txt
exec {from}<&-
wait "$kovira_pid"
grep -q 'ERROR : x.kvr could not be saved!' err.txt || fail "gone: not refused: $(cat err.txt)"
grep -q 'The working folder, where a relative name is taken, no longer exists.' err.txt ||
  fail "gone: no reason: $(cat err.txt)"
[ "$root_had_x" = no ] && [ -e /x.kvr ] && fail "gone: saved as /x.kvr"
[ -e x.kvr ] && fail "gone: saved beside the folder"
[ -f kept.kvr ] || fail "gone: a full name was not saved: $(cat out.txt err.txt)"
exit $failed
