#!/usr/bin/env bash
# The desktop program in a real X window: starts it under Xvfb, types lines
# with the keyboard, checks the answers through a saved history, takes a
# screenshot and ends the program with QUIT. A second argument names a PNG
# file to keep the window's picture in (needs ImageMagick's convert).
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u
kovira=$1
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
kovira=$1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The server may refuse its very first clients for a moment after it says it
# is ready: wait until a client gets through, bounded.
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation > /dev/null || { echo "no display $DISPLAY"; exit 1; }
"$kovira" > kovira.out 2> kovira.err &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Kovira$' | head -n 1)
if [ -z "$window" ]; then echo "no window"; exit 1; fi
xdotool windowfocus --sync "$window"
# Keys go through the XTEST extension to the window that has the focus.
type_line() {
  xdotool type --delay 20 -- "$1"
  xdotool key Return
}
type_line 'hello kovira'
type_line 'TOM IS A CAT.'
type_line 'A CAT IS AN ANIMAL.'
type_line 'IS TOM A CAT?'
xwd -id "$window" -silent > window.xwd
type_line 'SAVE HISTORY.'
# The save dialog has the focus on its file name.
dialog=$(xdotool search --sync --onlyvisible --name '^Save history$' | head -n 1)
xdotool windowfocus --sync "$dialog"
wait_for() {  # waits for a condition, up to 10 s, checking every 0.1 s
  for _ in $(seq 100); do if eval "$1"; then return 0; fi; sleep 0.1; done; return 1
}
xdotool key ctrl+a
xdotool type --delay 20 -- "$PWD/history"
xdotool key Return
wait_for '[ -f history.txt ]' || { echo "history was not saved"; exit 1; }
xdotool windowfocus --sync "$window"
xwd -root -silent > screen.xwd
type_line 'QUIT.'
# The network has changed: the close query asks to save it; its No button's
# access key ends the program without saving.
question=$(xdotool search --sync --onlyvisible --name '^Confirmation$' | head -n 1)
if [ -z "$question" ]; then echo "no close question"; kill $pid; exit 1; fi
xdotool windowfocus --sync "$question"
xdotool key n
wait_for '! kill -0 $pid 2> /dev/null' || { echo "QUIT. did not end the program"; kill $pid; exit 1; }
wait $pid
INNER
chmod +x session.sh

# Xvfb picks a free display itself and writes its number once it accepts
# clients (-displayfd): two checks started at once cannot race for one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> display.txt 2> xvfb.err &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; wait $xvfb 2> /dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
  if [ -s display.txt ] || ! kill -0 $xvfb 2> /dev/null; then break; fi
  sleep 0.1
done
if [ ! -s display.txt ]; then echo "Xvfb did not start"; cat xvfb.err; exit 1; fi
if ! DISPLAY=":$(head -n 1 display.txt)" ./session.sh "$kovira"; then
  echo "session failed"; cat kovira.err 2> /dev/null; exit 1
fi

failed=0
expect() {
  if ! grep -qxF -- "$1" history.txt.lf; then echo "missing in history: $1"; failed=1; fi
}
tr -d '\r' < history.txt > history.txt.lf
expect ' > hello kovira'
expect "I don't understand."
expect ' > TOM IS A CAT.'
expect 'Understood.'
expect ' Understood. '
expect 'YES'
expect ' > SAVE HISTORY.'
if [ ! -s screen.xwd ]; then echo "no screenshot"; failed=1; fi
if [ -n "$shot" ] && command -v convert > /dev/null; then convert window.xwd "$shot"; fi
[ "$failed" -eq 0 ] && echo "the program answered in a real window and ended by QUIT."
exit $failed
