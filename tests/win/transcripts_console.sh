#!/usr/bin/env bash
# The console program in a console: Wine gives a program started from a
# terminal a console on that terminal, so tmux plays the person at it. Lines
# with letters beyond ASCII are typed and shown as they are (UTF-16 through
# the console, whatever its code page), the console's Up recalls a line, a
# field's text is offered for editing, and what the terminal shows is read
# back. The network opened is a crafted one, whose title holds escapes and
# line ends: they are shown as "?", and offered for editing as "?" too,
# never as keys. A line typed longer than the longest line kept keeps its
# first 64 KiB.
#
#   transcripts_console.sh KOVIRA.COM
set -u
kovira=$(realpath "$1")
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }
source "$(dirname "$0")/wine_prefix.sh"
session=kovira-console-$$
# A tmux server of the check's own, on a socket of its own.
tm() { tmux -L "$session" "$@"; }
screen=$KOVIRA_WINE_PREFIX_DIR/screen.txt
trap 'tm kill-server 2>/dev/null; kovira_wine_cleanup' EXIT
kovira_windows=$(winepath -w "$kovira")
cases_dir=$(realpath "$(dirname "$0")/../transcripts/cases")
work=$KOVIRA_WINE_PREFIX_DIR/work
mkdir "$work"
(cd "$work" && CASE_DIR=$cases_dir bash "$cases_dir/outside_text_shown_as_text.setup" &&
  mv -- *.kvr cats.kvr) || exit 1

# The program's standard error joins the screen: its prompts and dialogs.
LANG=C.UTF-8 tm new-session -d -s "$session" -x 100 -y 50 -c "$work" \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 '$KOVIRA_WINE' '$kovira_windows' --tty cats.kvr; echo \"status \$?\"; sleep 60"

# wait_for TEXT: until the screen shows a line that is exactly TEXT (at most
# 30 s).
wait_for() {
  local i
  for ((i = 0; i < 300; i++)); do
    tm capture-pane -t "$session" -p > "$screen"
    # Trailing blanks of the terminal's lines are not the program's.
    sed 's/ *$//' "$screen" | grep -qxF -- "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed '$1':"
  cat "$screen"
  exit 1
}
type_line() { tm send-keys -t "$session" -l -- "$1"; tm send-keys -t "$session" Enter; }

wait_for "        If you need information about commands and rules of the sentences type HELP."
wait_for 'Kovira - Cats?]0;PWNED??Error: forged'
type_line 'ŐZIKE IS A CAT.'
wait_for ' > ŐZIKE IS A CAT.'
wait_for 'Understood.'
type_line 'IS ŐZIKE A CAT?'
wait_for 'YES'
# Up brings back the last line typed; it is carried out again.
tm send-keys -t "$session" Up Enter
for ((i = 0; i < 300; i++)); do
  tm capture-pane -t "$session" -p > "$screen"
  [ "$(sed 's/ *$//' "$screen" | grep -cxF ' > IS ŐZIKE A CAT?')" -eq 2 ] && break
  sleep 0.1
done
[ "$i" -lt 300 ] || { echo "Up did not bring the line back:"; cat "$screen"; exit 1; }
# The title's field offers its current text, as text: typing goes on after
# it.
type_line ':title'
wait_for 'Title: Cats?]0;PWNED??Error: forged'
type_line ' és ő'
wait_for 'Kovira - Cats?]0;PWNED??Error: forged és ő'
type_line 'CLOSE.'
wait_for '[Yes/No/Cancel]'
type_line 'n'
wait_for 'status 0'
tm kill-session -t "$session"

# A line of 70,000 letters typed, its history written to a file.
out=$KOVIRA_WINE_PREFIX_DIR/out.txt
tm new-session -d -s "$session" -x 100 -y 50 -c "$work" \
  "'$KOVIRA_WINE' '$kovira_windows' --tty > '$out'; echo \"status \$?\"; sleep 60"
wait_for '>'
for ((i = 0; i < 7; i++)); do  # tmux takes so much at a time
  tm send-keys -t "$session" -l -- "$(head -c 10000 /dev/zero | tr '\0' A)"
done
tm send-keys -t "$session" Enter
type_line 'TOM IS A CAT.'
type_line 'CLOSE.'
type_line 'n'
wait_for 'status 0'
lengths=$(awk 'length($0) > 1000 { printf "%s%d;", substr($0, 1, 4), length($0) }' "$out")
[ "$lengths" = " > A65539;" ] || { echo "the long line was echoed as: $lengths"; exit 1; }
grep -qxF ' > TOM IS A CAT.' "$out" || { echo "the line after the long one was lost"; exit 1; }
echo "console: all checks passed"
