#!/usr/bin/env bash
# Which front end `kovira` starts: without a display the terminal one, saying
# so on standard error (also when the display named does not answer); with
# --tty always the terminal one, silently. The terminal program loads no Qt;
# Qt's own options reach the window, which Qt reads first.
set -u
kovira=$(realpath "$1")
failed=0
check() {  # name, expected stderr pattern (empty: none), command...
  local name=$1 pattern=$2
  shift 2
  local out err
  out=$(printf 'hello\n' | "$@" 2> stderr.txt)
  err=$(cat stderr.txt)
  if ! grep -qx ' > hello' <<< "$out"; then echo "$name: the terminal front end did not run"; failed=1; fi
  if [ -n "$pattern" ] && ! grep -q "$pattern" <<< "$err"; then echo "$name: stderr lacks '$pattern'"; failed=1; fi
  if [ -z "$pattern" ] && [ -n "$err" ]; then echo "$name: unexpected stderr: $err"; failed=1; fi
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
check "no display" "no display found" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$kovira"
check "empty display" "no display found" env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$kovira"
# A display that is named but does not answer: no Qt abort, the terminal instead.
check "dead display" "cannot open display :1999" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 "$kovira"
check "--tty" "" env DISPLAY=:0 QT_QPA_PLATFORM=offscreen "$kovira" --tty

# The program run for the terminal links no Qt library: the window is a
# program of its own.
if ldd "$kovira" | grep -qi 'libQt'; then echo "kovira links Qt: $(ldd "$kovira" | grep -i libQt)"; failed=1; fi

# -platform asks for the window even without a display: Qt takes it, and the
# window's own reading of the rest names the unknown option (the terminal
# would have named -platform).
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$kovira" -platform offscreen -nosuchoption 2>&1 < /dev/null)
status=$?
if [ $status -ne 2 ] || ! grep -q 'unknown option -nosuchoption' <<< "$err"; then
  echo "-platform offscreen -nosuchoption: status $status, '$err'"; failed=1
fi
# Without a display and without -platform, Qt's options are unknown to the terminal.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$kovira" -stylesheet x.qss 2>&1 < /dev/null)
status=$?
if [ $status -ne 2 ] || ! grep -q 'unknown option -stylesheet' <<< "$err"; then
  echo "-stylesheet without a display: status $status, '$err'"; failed=1
fi
exit $failed
