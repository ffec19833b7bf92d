#!/usr/bin/env bash
# The picture window in a real X window: starts the desktop program under
# Xvfb, types a lesson, opens the picture window with F3 and goes straight on
# typing without touching the mouse; the lines must reach the command line
# (checked through the saved history) while the picture window stands beside
# the main window. A second argument names a PNG file to keep a picture of
# both windows in (needs ImageMagick's convert): docs/live-picture.png is
# made so.
# Exit status 77 (skipped) when Xvfb, xdotool or xwd is missing.
set -u
kovira=$(realpath -- "$1")
shot=${2:+$(realpath -m -- "$2")}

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
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation > /dev/null || { echo "no display $DISPLAY"; exit 1; }
"$kovira" > kovira.out 2> kovira.err &
pid=$!
type_line() {
  xdotool type --delay 15 -- "$1"
  xdotool key Return
}
wait_for() {  # waits for a condition, up to 10 s, checking every 0.1 s
  for _ in $(seq 100); do if eval "$1"; then return 0; fi; sleep 0.1; done; return 1
}
fail() { echo "$1"; kill $pid 2> /dev/null; exit 1; }
windows() { xdotool search --onlyvisible --name "$1" 2> /dev/null | sort; }
new_window() {  # a window of that title not among the known ids, up to 10 s (or $3 tenths)
  local title=$1 known=$2 tries=${3:-100} id
  for _ in $(seq "$tries"); do
    id=$(comm -13 <(printf '%s\n' "$known") <(windows "$title") | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
window=$(new_window '^Kovira$' '' 600) || fail "no window"
xdotool windowfocus --sync "$window"
type_line 'TOM IS A CAT.'
type_line 'A CAT IS AN ANIMAL.'
# F3, then typing goes straight on in the command line.
xdotool key F3
picture=$(new_window '^Network picture$' '') || fail "F3 opened no picture window"
type_line 'REX IS A DOG.'
type_line 'A DOG IS AN ANIMAL.'
type_line "A CAT'S COLOUR IS GREY."
type_line "TOM'S COLOUR IS BLACK."
type_line "AN ANIMAL'S COVERING IS FUR."
type_line "WHAT IS TOM'S COVERING?"
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the picture window took the keyboard"
sleep 2  # the picture is laid out (dot, or ours) and drawn
# Both windows: the union of their frames on the screen.
geometry() { xdotool getwindowgeometry --shell "$1"; }
eval "$(geometry "$window" | sed 's/^/M/')"
eval "$(geometry "$picture" | sed 's/^/P/')"
left=$((MX < PX ? MX : PX)); top=$((MY < PY ? MY : PY))
right=$((MX + MWIDTH > PX + PWIDTH ? MX + MWIDTH : PX + PWIDTH))
bottom=$((MY + MHEIGHT > PY + PHEIGHT ? MY + MHEIGHT : PY + PHEIGHT))
echo "$((right - left))x$((bottom - top))+$left+$top" > both.geometry
[ "$PX" -ge "$((MX + MWIDTH))" ] || [ "$((PX + PWIDTH))" -le "$MX" ] ||
  [ "$PY" -ge "$((MY + MHEIGHT))" ] || [ "$((PY + PHEIGHT))" -le "$MY" ] ||
  fail "the picture window covers the main window on a large screen"
xwd -root -silent > screen.xwd

type_line 'SAVE HISTORY.'
dialog=$(new_window '^Save history$' '') || fail "no save dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 15 -- "$PWD/history"
xdotool key Return
wait_for '[ -s history.txt ]' || fail "history was not saved"
xdotool windowfocus --sync "$window"
type_line 'QUIT.'
question=$(new_window '^Confirmation$' '') || fail "no close question"
xdotool windowfocus --sync "$question"
xdotool key n
wait_for '! kill -0 $pid 2> /dev/null' || fail "QUIT. did not end the program"
wait $pid
INNER
chmod +x session.sh

# Settings of its own: the search's message boxes off, so that a question
# shows its answer and no box for every name it passes.
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME/kovira"
printf '[Edit]\nshowSearchMessages=false\n' > "$XDG_CONFIG_HOME/kovira/kovira.ini"

# As in xvfb_check.sh: Xvfb picks a free display and says which; no reset.
# A screen wide enough for both windows side by side.
Xvfb -displayfd 3 -noreset -wr -screen 0 1920x1080x24 -nolisten tcp 3> display.txt 2> xvfb.err &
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
tr -d '\r' < history.txt > history.txt.lf
for line in ' > REX IS A DOG.' ' > A DOG IS AN ANIMAL.' " > WHAT IS TOM'S COVERING?" 'FUR'; do
  if ! grep -qxF -- "$line" history.txt.lf; then echo "missing in history: $line"; failed=1; fi
done
if [ -n "$shot" ] && command -v convert > /dev/null; then
  convert screen.xwd -crop "$(cat both.geometry)" +repage "$shot" || failed=1
fi
[ "$failed" -eq 0 ] && echo "F3 opened the picture window beside the main window and the lines" \
  "typed after it reached the command line."
exit $failed
