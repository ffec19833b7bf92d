#!/usr/bin/env bash
# Checks the example lessons as the build made them:
#
#   example_lessons.sh questions KOVIRA EXAMPLES_DIR NAME LANGUAGE
#     opens NAME.kvr in `kovira --tty` (so the core's reading checks pass on
#     it) and asks every question of NAME.LANGUAGE.txt; each answer must be
#     the one the text gives, and the text must ask what the English one asks.
#   example_lessons.sh committed EXAMPLES_DIR SOURCE_DIR
#     the networks kept in the source folder (which the web edition copies,
#     having no native program to make them) are the ones the scripts make.
#   example_lessons.sh index EXAMPLES_DIR NAME...
#     index.json lists exactly the lessons, in order, and names files that are there.
#
# A questions text: a line "> QUESTION" is a question, typed as it stands
# after "> "; the lines under it up to the first empty line are the answer as
# the history shows it. Every other line is a note for the teacher.
set -uo pipefail

fail() {
  echo "FAIL: $*"
  failed=1
}
failed=0

# The questions and answers of a text, each block as the history shows it:
# an empty line, " > QUESTION", the answer's lines.
exchanges() {
  awk '
    answering && $0 == "" { answering = 0; next }
    answering { print; next }
    /^> / { print ""; print " " $0; answering = 1 }
  ' "$1"
}

check_questions() {
  local kovira=$1 dir name=$3 language=$4
  dir=$(realpath "$2")
  local network=$dir/$name.kvr text=$dir/$name.$language.txt english=$dir/$name.en.txt
  [ -s "$network" ] || fail "$network was not made"
  [ -s "$text" ] || fail "$text is missing"
  [ $failed -eq 0 ] || return
  iconv -f UTF-8 -t UTF-8 "$text" > /dev/null 2>&1 || fail "$text is not UTF-8"
  grep -q $'\r' "$text" && fail "$text has carriage returns"

  local expected questions
  expected=$(exchanges "$text")
  questions=$(grep '^> ' "$text" | cut -c3-)
  [ -n "$questions" ] || fail "$text asks no question"
  # Every question has an answer under it.
  local unanswered
  unanswered=$(awk '/^> / { if (asked) print asked; asked = $0; next } asked && $0 != "" { asked = "" }
                    END { if (asked) print asked }' "$text")
  [ -z "$unanswered" ] || fail "$text gives no answer to: $unanswered"
  if [ "$language" != en ]; then
    diff -u --label "$name.en.txt" --label "$name.$language.txt" <(exchanges "$english") \
      <(printf '%s\n' "$expected") || fail "$text does not ask what $name.en.txt asks"
  fi

  local scratch
  scratch=$(mktemp -d)
  # shellcheck disable=SC2064
  trap "rm -rf '$scratch'" RETURN
  printf '%s\n' "$questions" | "$kovira" --tty "$network" > "$scratch/out" 2> "$scratch/err"
  local status=$?
  [ $status -eq 0 ] || fail "kovira --tty ended with status $status"
  # The start, then the opening: the network must load without a complaint.
  local loaded
  loaded=$(grep -E '^[0-9]+ nodes  and  [0-9]+ links loaded from ' "$scratch/out")
  [ "${loaded#* links loaded from }" = "$network." ] ||
    fail "$network did not load: $(head -c 2000 "$scratch/out")"
  # The search's "Nil loop" boxes are the only dialogs a question raises.
  if grep -v -e '^Error: Internal error: Nil loop$' -e '^Author: ' -e '^Kovira - ' "$scratch/err" |
    grep -q .; then
    fail "standard error holds more than the search's boxes:"$'\n'"$(cat "$scratch/err")"
  fi
  diff -u --label "the answers in $name.$language.txt" --label "kovira's answers" \
    <(printf '%s\n' "$expected") <(sed -n '/ links loaded from /,$p' "$scratch/out" | tail -n +2) ||
    fail "kovira's answers differ from $name.$language.txt"
}

check_committed() {
  local dir=$1 source=$2 built
  local found=0
  for built in "$dir"/*.kvr; do
    [ -f "$built" ] || continue
    found=1
    local name
    name=$(basename "$built")
    cmp -s "$built" "$source/$name" ||
      fail "$source/$name is not the network its script makes: run make examples"
  done
  [ $found -eq 1 ] || fail "no network was made in $dir"
  for kept in "$source"/*.kvr; do
    [ -f "$dir/$(basename "$kept")" ] || fail "$kept is made by no script"
  done
}

check_index() {
  local dir=$1
  shift
  python3 - "$dir" "$@" << 'PYTHON' || failed=1
import json, os, sys
folder, names = sys.argv[1], sys.argv[2:]
with open(os.path.join(folder, "index.json"), encoding="utf-8") as index:
    lessons = json.load(index)["examples"]
problems = []
if [lesson["file"] for lesson in lessons] != [name + ".kvr" for name in names]:
    problems.append("the index lists %s" % [lesson["file"] for lesson in lessons])
for lesson in lessons:
    if not lesson.get("title"):
        problems.append("%s has no title" % lesson["file"])
    texts = lesson.get("questions", {})
    if sorted(texts) != ["en", "hu"]:
        problems.append("%s has questions in %s" % (lesson["file"], sorted(texts)))
    for file in [lesson["file"]] + list(texts.values()):
        if not os.path.isfile(os.path.join(folder, file)):
            problems.append("%s is not there" % file)
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
PYTHON
}

case ${1:-} in
  questions) check_questions "${@:2}" ;;
  committed) check_committed "${@:2}" ;;
  index) check_index "${@:2}" ;;
  *)
    echo "usage: $0 questions|committed|index ..." >&2
    exit 2
    ;;
esac
exit $failed
