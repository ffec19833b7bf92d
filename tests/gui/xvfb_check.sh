#!/usr/bin/env bash
# The desktop program in a real X window: starts it under Xvfb, types lines
# with the keyboard, recalls one with Up, keeps the window by Escape in the
# close question, saves the history over an existing file (which asks first),
# checks the answers through the saved history, takes a screenshot and ends
# the program with QUIT. A second argument names a PNG file to keep the
# window's picture in (needs ImageMagick's convert).
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u
source "$(dirname -- "$(realpath -- "$0")")/xvfb_harness.sh"
kovira=$(realpath -- "$1")
shot=${2:-}  # where to keep the screenshot (PNG), optional

for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" > /dev/null; then echo "SKIP: $tool is missing"; exit 77; fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1

cat > session.sh <<'INNER'
#!/usr/bin/env bash
set -u
source "$XVFB_HARNESS"
start_kovira "$1"
window=$(new_window '^Kovira$' '' 600) || fail "no window"
xdotool windowfocus --sync "$window"
type_line 'hello kovira'
type_line 'TOM IS A CAT.'
type_line 'A CAT IS AN ANIMAL.'
type_line 'IS TOM A CAT?'
# Up recalls the line sent last; Enter sends it again.
xdotool key Up
xdotool key Return
xwd -id "$window" -silent > window.xwd

# The network has changed: the close question asks to save it, and Escape in
# it is Cancel, which keeps the window and the network.
type_line 'QUIT.'
question=$(new_window '^Confirmation$' '') || fail "no close question"
xdotool windowfocus --sync "$question"
xdotool key Escape
wait_for '[ -z "$(windows "^Confirmation$")" ]' || fail "Escape did not close the question"
kill -0 $pid 2> /dev/null || fail "Escape in the close question ended the program"
[ -n "$(windows '^Kovira$')" ] || fail "Escape in the close question closed the window"
xdotool windowfocus --sync "$window"
type_line 'IS TOM A CAT?'

# Saving over an existing file asks first: No keeps the file and the dialog,
# Yes replaces the file.
printf 'the lesson\n' > history.txt
type_line 'SAVE HISTORY.'
# The save dialog has the focus on its file name.
dialog=$(new_window '^Save history$' '') || fail "no save dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 -- "$PWD/history"
xdotool key Return
replace=$(new_window '^Save history$' "$dialog") || fail "saving over a file asked nothing"
[ "$(cat history.txt)" = 'the lesson' ] || fail "the file was replaced before the answer"
xdotool windowfocus --sync "$replace"
xdotool key Escape  # No
wait_for '[ "$(windows "^Save history$")" = "$dialog" ]' || fail "No did not go back to the dialog"
[ "$(cat history.txt)" = 'the lesson' ] || fail "No replaced the file"
xdotool windowfocus --sync "$dialog"
xdotool key Return
replace=$(new_window '^Save history$' "$dialog") || fail "the second save asked nothing"
xdotool windowfocus --sync "$replace"
xdotool key alt+y
wait_for 'grep -q "SAVE HISTORY" history.txt' || fail "history was not saved"
xdotool windowfocus --sync "$window"
xwd -root -silent > screen.xwd
type_line 'QUIT.'
# The network has changed: the close query asks to save it; its No button's
# access key ends the program without saving.
question=$(new_window '^Confirmation$' '') || fail "no close question"
xdotool windowfocus --sync "$question"
xdotool key n
wait_for '! kill -0 $pid 2> /dev/null' || { echo "QUIT. did not end the program"; kill $pid; exit 1; }
wait $pid
INNER
chmod +x session.sh

run_on_xvfb 1024x768x24 ./session.sh "$kovira" || exit 1

failed=0
expect() {
  if ! grep -qxF -- "$1" history.txt.lf; then echo "missing in history: $1"; failed=1; fi
}
expect_times() {  # a line that stands exactly so many times
  local found
  found=$(grep -cxF -- "$2" history.txt.lf)
  if [ "$found" -ne "$1" ]; then echo "$2: $found times in history, not $1"; failed=1; fi
}
tr -d '\r' < history.txt > history.txt.lf
expect ' > hello kovira'
expect "I don't understand."
expect ' > TOM IS A CAT.'
expect 'Understood.'
expect ' Understood. '
expect ' > SAVE HISTORY.'
# Typed, recalled with Up, and typed again after Escape in the close question.
expect_times 3 ' > IS TOM A CAT?'
expect_times 3 'YES'
expect_times 1 ' > QUIT.'
if [ ! -s screen.xwd ]; then echo "no screenshot"; failed=1; fi
if [ -n "$shot" ] && command -v convert > /dev/null; then convert window.xwd "$shot"; fi
[ "$failed" -eq 0 ] && echo "the program answered in a real window, recalled a line, kept its" \
  "network through Escape, asked before replacing a file and ended by QUIT."
exit $failed
