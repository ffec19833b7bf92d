#!/bin/bash
# Runs the window program's tests under Wine in a prefix of their own, in
# the display they are given (xvfb-run's): run_window_tests.sh PROGRAM.exe [ARGUMENT...]
# Wine is told that no window manager looks after its windows (they are
# Wine's own to place, frame and give the keyboard), so it waits for none
# when a window or dialog opens, as a Windows desktop would.
set -euo pipefail
# shellcheck source=tests/win/wine_prefix.sh
source "$(dirname "$0")/../wine_prefix.sh"
"$KOVIRA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
program=$1
shift
status=0
"$KOVIRA_WINE" "$program" "$@" </dev/null || status=$?
exit "$status"
