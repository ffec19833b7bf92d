#!/usr/bin/env bash
# The installers on 32-bit Windows (a 32-bit Wine prefix): the 64-bit one
# refuses to install, silently too, and leaves nothing; the 32-bit one
# installs a console program that runs there.
#
# Usage: installer_arch_check.sh WIN64-SETUP.exe WIN32-SETUP.exe VERSION
set -euo pipefail
setup64=$1
setup32=$2
version=$3
for file in "$setup64" "$setup32"; do
  if [ ! -f "$file" ]; then
    echo "FAIL: $file is missing: make windows-packages makes it"
    exit 1
  fi
done

here=$(cd "$(dirname "$0")" && pwd)
# The prefix is made for the architecture that WINEARCH names.
export WINEARCH=win32
# shellcheck source=wine_prefix.sh
source "$here/wine_prefix.sh"
if [ -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
  echo "FAIL: the prefix is not a 32-bit Windows"
  exit 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

local_app_data=$(winepath -u "$("$KOVIRA_WINE" cmd /c echo '%LOCALAPPDATA%' </dev/null | tr -d '\r\n')")
dir=$local_app_data/Programs/Kovira
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kovira'

# NSIS ends an installer that gives up before installing with status 2.
status=0
timeout 120 "$KOVIRA_WINE" "$setup64" /S </dev/null || status=$?
if [ "$status" = 2 ] && [ ! -e "$dir" ] &&
  ! "$KOVIRA_WINE" reg query "$uninstall_key" </dev/null >/dev/null 2>&1; then
  pass "the 64-bit installer refuses 32-bit Windows and leaves nothing"
else
  fail "the 64-bit installer on 32-bit Windows: status $status, $(find "$dir" -type f 2>/dev/null | wc -l) files installed"
fi

timeout 120 "$KOVIRA_WINE" "$setup32" /S </dev/null || fail "the 32-bit installer failed"
out=$(timeout 30 "$KOVIRA_WINE" "$dir/kovira.com" --version </dev/null | tr -d '\r') || true
if [ "$out" = "kovira $version" ]; then
  pass "the 32-bit installer installs a program that runs on 32-bit Windows"
else
  fail "the 32-bit program installed on 32-bit Windows printed [$out]"
fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
