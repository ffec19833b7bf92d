#!/usr/bin/env bash
# The Windows window program in a real X window: kovira.exe under Wine on
# Xvfb, driven by xdotool's keys. Lines typed and answered, a line recalled
# with Up, the title's input box opened from the menu and answered by keys,
# Escape in the close question keeps the window, saving the history over an
# existing file asks first (No keeps the file, Yes replaces it), and No in the
# close question ends the program. The answers are checked through the saved
# history. After every dialog the keys go on to the command line with no
# click. A second run opens a network whose title holds control characters:
# the caption shows each as "?".
#
#   xvfb_window_check.sh KOVIRA.EXE [SHOT.png]
#
# A second argument names a PNG file to keep the main window's picture in
# (needs ImageMagick's convert). Exit status 77 (skipped) when Xvfb, xdotool,
# xwd or Wine is missing. KOVIRA_CHECK_KEEP names a folder that keeps the
# saved histories and, on failure, a picture of each window on the screen.
#
# The X server has no window manager. Wine is told to manage its windows
# itself (X11 Driver, Managed = N), as Windows does: it draws their frames,
# and gives X's focus to the window that Windows activates, so every key goes
# where Windows itself sends it. (A window left to a window manager that is
# not there waits two seconds for it at every hide.)
set -u
here=$(dirname -- "$(realpath -- "$0")")
kovira=$(realpath -- "$1")
shot=${2:+$(realpath -- "$2")}

for tool in Xvfb xdotool xwd wine wineserver; do
  if ! command -v "$tool" > /dev/null; then echo "SKIP: $tool is missing"; exit 77; fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
source "$here/../gui/xvfb_harness.sh"

cat > session.sh << 'INNER'
#!/usr/bin/env bash
set -u
source "$XVFB_HARNESS"
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
# The prefix is booted on this display, so that its desktop is drawn here.
source "$WINE_PREFIX_SH" > /dev/null
"$KOVIRA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f > /dev/null 2>&1 ||
  fail "the prefix's registry took no setting"

# Starts the program under Wine ($pid), its streams kept.
start_window() {
  "$KOVIRA_WINE" "$KOVIRA_EXE" "$@" > kovira.out 2> kovira.err < /dev/null &
  pid=$!
}
# Waits until no visible window has that title; then until X's focus is back
# on the main window (Wine moves it there as Windows activates the window),
# so that the next keys go where Windows sends them.
gone() {
  wait_for "[ -z \"\$(windows '$1')\" ]" || return 1
  wait_for '[ "$(xdotool getwindowfocus 2> /dev/null)" = "$window" ]' ||
    fail "the main window was not activated again after '$1' closed"
}
# The first start in a fresh prefix loads Wine's libraries from disk.
first_window() {
  new_window "$1" '' 600 || fail "no window '$1' (Wine says: $(tail -n 5 kovira.err))"
}
# On failure, the screen's picture kept where KOVIRA_CHECK_KEEP says.
fail() {
  if [ -n "${KOVIRA_CHECK_KEEP:-}" ]; then
    for w in $(xdotool search --onlyvisible --name '' 2> /dev/null); do
      xwd -id "$w" -silent > "$KOVIRA_CHECK_KEEP/fail-$w.xwd" 2> /dev/null
    done
  fi
  echo "$1"
  kill $pid 2> /dev/null
  exit 1
}
ended() {  # waits up to 20 s for the program to end
  wait_for '! kill -0 $pid 2> /dev/null' || wait_for '! kill -0 $pid 2> /dev/null' || fail "$1"
  wait $pid || fail "the program ended with status $?"
}

start_window
window=$(first_window '^Kovira$')
xdotool windowfocus --sync "$window"
type_line 'hello kovira'
type_line 'TOM IS A CAT.'
type_line 'A CAT IS AN ANIMAL.'
type_line 'IS TOM A CAT?'
# Up recalls the line sent last; Enter sends it again.
xdotool key Up
xdotool key Return

# Edit > Set title by its access keys: the input box takes the title and
# Enter; the caption shows it, and the next line typed reaches the command
# line.
xdotool key alt+e t
box=$(new_window '^Set title$' '') || fail "Alt+E, T opened no title box"
xdotool type --delay 20 -- 'Pets'
xdotool key Return
gone '^Set title$' || fail "Enter did not close the title box"
new_window '^Kovira - Pets$' '' > /dev/null || fail "the caption does not show the title"
type_line 'WHAT IS TOM?'

# The network has changed: the close question asks to save it, and Escape in
# it is Cancel, which keeps the window and the network.
type_line 'QUIT.'
new_window '^Confirmation$' '' > /dev/null || fail "no close question"
xdotool key Escape
gone '^Confirmation$' || fail "Escape did not close the question"
kill -0 $pid 2> /dev/null || fail "Escape in the close question ended the program"
[ -n "$(windows '^Kovira - Pets$')" ] || fail "Escape in the close question closed the window"
type_line 'IS TOM A CAT?'

# Saving over an existing file asks first: No keeps the file and the dialog,
# Yes replaces it.
printf 'the lesson\n' > history.txt
type_line 'SAVE HISTORY.'
dialog=$(new_window '^Save history$' '') || fail "no save dialog"
# The file name's field has the keyboard, its text selected.
xdotool type --delay 20 -- "$(winepath -w "$PWD/history")"
xdotool key Return
replace=$(new_window '^Save history$' "$dialog") || fail "saving over a file asked nothing"
[ "$(cat history.txt)" = 'the lesson' ] || fail "the file was replaced before the answer"
xdotool key alt+n
wait_for '[ "$(windows "^Save history$")" = "$dialog" ]' || fail "No did not go back to the dialog"
[ "$(cat history.txt)" = 'the lesson' ] || fail "No replaced the file"
xdotool key Return
replace=$(new_window '^Save history$' "$dialog") || fail "the second save asked nothing"
xdotool key alt+y
gone '^Save history$' || fail "Yes did not close the save dialog"
wait_for 'grep -q "SAVE HISTORY" history.txt' || fail "history was not saved"
if [ -n "$SHOT" ]; then xwd -id "$window" -silent > window.xwd; fi

# No in the close query ends the program without saving.
type_line 'QUIT.'
new_window '^Confirmation$' '' > /dev/null || fail "no close question"
xdotool key n
wait_for '[ -z "$(windows "^Kovira - Pets$")" ]' || fail "No in the close question kept the window"
ended "No in the close question did not end the program"
cp history.txt first-history.txt

# A network whose title holds an escape, a bell and a line feed: the caption
# shows each as "?", and none of them reaches the command line as a key.
source "$KVR_FILE_SH"
{
  kvr_header $'Anna\r\n[Yes/No]' $'Cats\e]0;PWNED\a\nQUIT.\r' 2 4
  kvr_node CAT 0 0 14
  kvr_node TOM 2 5 38
  kvr_link 2 64 46
  kvr_link 0 14 1
  kvr_node BLACK 0 0 46
  kvr_node COLOUR 0 0 64
} > crafted.kvr
start_window "$(winepath -w "$PWD/crafted.kvr")"
window=$(first_window '^Kovira - Cats\?\]0;PWNED\?\?QUIT\.\?$')
xdotool windowfocus --sync "$window"
kill -0 $pid 2> /dev/null || fail "the crafted title ended the program"
type_line 'SAVE HISTORY.'
new_window '^Save history$' '' > /dev/null || fail "no save dialog for the crafted network"
xdotool type --delay 20 -- "$(winepath -w "$PWD/crafted-history")"
xdotool key Return
gone '^Save history$' || fail "the save dialog did not close"
wait_for '[ -s crafted-history.txt ]' || fail "the crafted network's history was not saved"
# Unchanged since it was opened, the network closes without a question.
type_line 'QUIT.'
ended "QUIT. did not end the program with the crafted network"
INNER
chmod +x session.sh

export KOVIRA_EXE=$kovira SHOT=$shot WINE_PREFIX_SH=$here/wine_prefix.sh
export KVR_FILE_SH=$here/../transcripts/kvr_file.sh
run_on_xvfb 1024x768x24 ./session.sh "$kovira" || exit 1

if [ -n "${KOVIRA_CHECK_KEEP:-}" ]; then cp -- *.txt *.xwd "$KOVIRA_CHECK_KEEP/" 2> /dev/null; fi
failed=0
expect() {
  if ! grep -qxF -- "$2" "$1.lf"; then echo "missing in $1: $2"; failed=1; fi
}
expect_times() {  # a line that stands exactly so many times
  local found
  found=$(grep -cxF -- "$3" "$1.lf")
  if [ "$found" -ne "$2" ]; then echo "$3: $found times in $1, not $2"; failed=1; fi
}
tr -d '\r' < first-history.txt > first-history.txt.lf
expect first-history.txt ' > hello kovira'
expect first-history.txt "I don't understand."
expect first-history.txt ' > TOM IS A CAT.'
expect first-history.txt 'Understood.'
expect first-history.txt ' Understood. '
expect first-history.txt ' > WHAT IS TOM?'
expect first-history.txt ' > SAVE HISTORY.'
# Typed, recalled with Up, and typed again after Escape in the close question.
expect_times first-history.txt 3 ' > IS TOM A CAT?'
expect_times first-history.txt 3 'YES'
expect_times first-history.txt 1 ' > QUIT.'

# The crafted network: loaded, and its title's line ends sent nothing.
tr -d '\r' < crafted-history.txt > crafted-history.txt.lf
if ! grep -qx '4 nodes  and  2 links loaded from .*\\crafted\.kvr\.' crafted-history.txt.lf; then
  echo "the crafted network was not loaded"; failed=1
fi
expect_times crafted-history.txt 0 ' > QUIT.'
expect_times crafted-history.txt 1 ' > SAVE HISTORY.'

if [ -n "$shot" ]; then
  if command -v convert > /dev/null && [ -s window.xwd ]; then
    convert window.xwd "$shot"
  else
    echo "no screenshot made"
  fi
fi
[ "$failed" -eq 0 ] && echo "kovira.exe answered in a real window under Wine, recalled a line, took" \
  "a title by keys, kept its network through Escape, asked before replacing a file, ended" \
  "by No, and showed a crafted title's control characters as ?."
exit $failed
