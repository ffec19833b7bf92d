#!/usr/bin/env bash
# `kovira --export-dot FILE`: a network saved by the terminal front end comes
# out as DOT on standard output (and Graphviz reads it); a file that cannot be
# loaded gives the load's error on standard error, nothing on standard
# output, and a non-zero exit status.
set -u
kovira=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A network with every kind of link and a name with a
# letter outside ASCII, saved the way a person would (title, author, file).
printf '%s\n' 'TOM IS A CAT.' 'A CAT IS AN ANIMAL.' "TOM'S COLOUR IS BLACK." \
  "ÁRVÍZ'S COLOUR IS BLUE." 'SAVE.' 'Animals' 'Anna' 'net' | "$kovira" --tty > /dev/null 2>&1
[ -f net.kvr ] || { echo "FAIL: the network was not saved"; exit 1; }

"$kovira" --export-dot net.kvr > out.dot 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "exit status $status for a sound file"
[ -s err.txt ] && fail "unexpected standard error: $(cat err.txt)"
head -n 1 out.dot | grep -q '^digraph ' || fail "not a digraph: $(head -n 1 out.dot)"
# The node id of a name, to check the edges between them.
id() { sed -n "s/^  \(n[0-9]*\) \[label=\"$1\".*/\1/p" out.dot; }
for name in TOM CAT ANIMAL BLACK BLUE ÁRVÍZ; do
  [ -n "$(id "$name")" ] || fail "no node labelled $name"
done
# COLOUR only names the slot of two links: it is their label, not a node.
[ -z "$(id COLOUR)" ] || fail "the slot name COLOUR drawn as a node"
edge() { grep -c "^  $(id "$1") -> $(id "$2") \[.*$3" out.dot; }
[ "$(edge TOM CAT 'style="dashed"')" = 1 ] || fail "no instance link TOM -> CAT"
[ "$(edge CAT ANIMAL 'style="solid"')" = 1 ] || fail "no subclass link CAT -> ANIMAL"
[ "$(edge TOM BLACK 'label="COLOUR"')" = 1 ] || fail "no slot link TOM -COLOUR-> BLACK"
[ "$(edge ÁRVÍZ BLUE 'label="COLOUR"')" = 1 ] || fail "no slot link ÁRVÍZ -COLOUR-> BLUE"
[ "$(grep -c ' -> ' out.dot)" = 4 ] || fail "not exactly four links"
if command -v dot > /dev/null; then
  dot -Tplain out.dot > /dev/null 2> dot.err || fail "Graphviz refused the text: $(cat dot.err)"
fi

# Files that cannot be loaded.
head -c 100 net.kvr > damaged.kvr
printf 'not a network file at all, but long enough to hold a header........................................' > other.kvr
mkfifo fifo.kvr  # refused at once: reading it would wait for a writer for ever
for file in damaged.kvr other.kvr missing.kvr fifo.kvr; do
  "$kovira" --export-dot "$file" > out.txt 2> err.txt
  status=$?
  [ "$status" -ne 0 ] || fail "$file: exit status 0"
  [ -s out.txt ] && fail "$file: standard output not empty"
  grep -q '^Error: ERROR' err.txt || fail "$file: no error on standard error: $(cat err.txt)"
done
"$kovira" --export-dot > /dev/null 2>&1 && fail "no file name: exit status 0"

# A name with letters that the network's character set lacks names its own
# file, not another whose name has "?" in their place.
printf 'not a network' > '??.kvr'
cp net.kvr 'ネト.kvr'
"$kovira" --export-dot 'ネト.kvr' > out.txt 2> err.txt || fail "foreign name: not exported: $(cat err.txt)"
cmp -s out.txt <("$kovira" --export-dot net.kvr 2>/dev/null) || fail "foreign name: another file exported"

[ "$failed" -eq 0 ] && echo "export-dot: all checks passed"
exit $failed
