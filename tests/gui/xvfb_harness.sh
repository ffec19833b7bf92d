# What the checks of the desktop program in a real X window share; sourced.
#
# run_on_xvfb SCREEN SESSION KOVIRA [Xvfb options...]: starts an Xvfb of that
# screen (e.g. 1024x768x24) and runs the executable SESSION on it with the
# program's path; returns the session's status. Xvfb picks a free display
# itself and writes its number once it accepts clients (-displayfd): two
# checks started at once cannot race for one. An X server resets when its
# last client leaves and refuses connections while it does; the probes (xdotool,
# the program's own look at the display) come and go one by one, so the
# server must not reset (-noreset). Call it from the check's scratch folder.
#
# start_kovira KOVIRA, in a session: waits until a client gets through,
# bounded, starts the program ($pid) with its output in kovira.out and
# kovira.err, and gives the helpers below.

run_on_xvfb() {
  local screen=$1 session=$2 kovira=$3
  shift 3
  Xvfb -displayfd 3 -noreset "$@" -screen 0 "$screen" -nolisten tcp 3> display.txt 2> xvfb.err &
  xvfb=$!
  trap 'kill $xvfb 2> /dev/null; wait $xvfb 2> /dev/null; rm -rf "$scratch"' EXIT
  for _ in $(seq 100); do
    if [ -s display.txt ] || ! kill -0 $xvfb 2> /dev/null; then break; fi
    sleep 0.1
  done
  if [ ! -s display.txt ]; then echo "Xvfb did not start"; cat xvfb.err; return 1; fi
  if ! DISPLAY=":$(head -n 1 display.txt)" XVFB_HARNESS="${BASH_SOURCE[0]}" "$session" "$kovira"; then
    echo "session failed"; cat kovira.err 2> /dev/null; return 1
  fi
}

start_kovira() {
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation > /dev/null || { echo "no display $DISPLAY"; exit 1; }
  "$1" > kovira.out 2> kovira.err &
  pid=$!
}

# Keys go through the XTEST extension to the window that has the focus.
type_line() {
  xdotool type --delay 20 -- "$1"
  xdotool key Return
}
wait_for() {  # waits for a condition, up to 10 s, checking every 0.1 s
  for _ in $(seq 100); do if eval "$1"; then return 0; fi; sleep 0.1; done; return 1
}
fail() { echo "$1"; kill $pid 2> /dev/null; exit 1; }
# The visible windows of a title, one id a line.
windows() { xdotool search --onlyvisible --name "$1" 2> /dev/null | sort; }
# Waits for a window of that title that is not among the known ids, up to
# 10 s or as many tenths as the third argument says; prints its id.
new_window() {
  local title=$1 known=$2 tries=${3:-100} id
  for _ in $(seq "$tries"); do
    id=$(comm -13 <(printf '%s\n' "$known") <(windows "$title") | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
