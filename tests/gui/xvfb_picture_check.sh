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
source "$(dirname -- "$(realpath -- "$0")")/xvfb_harness.sh"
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
source "$XVFB_HARNESS"
start_kovira "$1"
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

run_on_xvfb 1920x1080x24 ./session.sh "$kovira" -wr || exit 1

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
