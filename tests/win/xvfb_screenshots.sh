#!/usr/bin/env bash
# Pictures of the Windows window program under Wine on Xvfb, for the README:
# the main window after a few lines at 96 and at 144 DPI, and the main window
# with the picture of the network beside it at 96 DPI.
#
#   xvfb_screenshots.sh KOVIRA.EXE FOLDER
#
# writes FOLDER/win-main-96dpi.png, FOLDER/win-main-144dpi.png and
# FOLDER/win-picture-96dpi.png. Each DPI runs in a Wine prefix of its own,
# its LogPixels set before the program starts. Needs Xvfb, xdotool, xwd,
# Wine, ImageMagick's convert and, for faces like Windows' own, fonts-wine.
# Not a test: look at the pictures.
set -eu
here=$(dirname -- "$(realpath -- "$0")")
kovira=$(realpath -- "$1")
out=$(realpath -- "$2")

for tool in Xvfb xdotool xwd wine wineserver convert; do
  command -v "$tool" > /dev/null || { echo "$tool is missing" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
source "$here/../gui/xvfb_harness.sh"

cat > session.sh << 'INNER'
#!/usr/bin/env bash
set -u
source "$XVFB_HARNESS"
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
source "$WINE_PREFIX_SH" > /dev/null
# Wine's own faces (fonts-wine) where Windows programs look for them: its
# Tahoma for the message font and Marlett for the caption's buttons.
if [ -d /usr/share/wine/fonts ]; then
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
# Wine draws the frames itself (there is no window manager), at this DPI.
"$KOVIRA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f > /dev/null 2>&1
"$KOVIRA_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f \
  > /dev/null 2>&1

# Waits until the windows have drawn what the last keys asked for: the
# screen's picture the same twice, a tenth of a second apart.
settled() {
  local last='' now
  for _ in $(seq 50); do
    now=$(xwd -root -silent | md5sum)
    [ "$now" = "$last" ] && return 0
    last=$now
    sleep 0.1
  done
}
# The windows (ids as arguments, the top one last) on a plain desktop's
# colour, cut to the part of the screen they cover.
shoot() {
  local file=$1 left=100000 top=100000 right=0 bottom=0 X Y WIDTH HEIGHT w
  shift
  for w in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    ((X < left)) && left=$X
    ((Y < top)) && top=$Y
    ((X + WIDTH > right)) && right=$((X + WIDTH))
    ((Y + HEIGHT > bottom)) && bottom=$((Y + HEIGHT))
  done
  settled
  local layers=()
  for w in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xwd -id "$w" -silent > "$w.xwd"
    layers+=("$w.xwd" -geometry "+$((X - left))+$((Y - top))" -composite)
  done
  convert -size "$((right - left))x$((bottom - top))" xc:'#3a6ea5' "${layers[@]}" "$file"
}

"$KOVIRA_WINE" "$KOVIRA_EXE" > kovira.out 2> kovira.err < /dev/null &
pid=$!
window=$(new_window '^Kovira$' '' 600) || fail "no window"
xdotool windowfocus --sync "$window"
for line in 'hello' 'TOM IS A CAT.' "A CAT'S COLOUR IS GREY." "TOM'S COLOUR IS BLACK." \
  'IS TOM A CAT?' "WHAT IS TOM'S COLOUR?" 'IS TOM A DOG?'; do
  type_line "$line"
done
xdotool type --delay 20 -- 'A DOG IS AN ANIMAL.'  # a line being typed
shoot "$OUT/win-main-${DPI}dpi.png" "$window"

if [ "$DPI" = 96 ]; then
  xdotool key F3
  picture=$(new_window '^Network picture$' '') || fail "no picture window"
  shoot "$OUT/win-picture-${DPI}dpi.png" "$window" "$picture"
fi
kill $pid
INNER
chmod +x session.sh

export KOVIRA_EXE=$kovira OUT=$out WINE_PREFIX_SH=$here/wine_prefix.sh
for dpi in 96 144; do
  DPI=$dpi run_on_xvfb 1920x1200x24 ./session.sh "$kovira"
  kill "$xvfb"
  wait "$xvfb" 2> /dev/null || true
done
ls -l "$out"/win-*.png
