#!/usr/bin/env bash
# The Windows packages of one architecture, checked:
#  - the zip holds exactly the two programs as built, README.txt and
#    LICENSE.txt with CR LF line ends, and the example lessons: examples\
#    with index.json (the build's) and each lesson's network and questions
#    (data/examples' files, byte for byte);
#  - neither program needs a DLL that Windows itself does not have;
#  - under Wine (a fresh prefix, on an Xvfb display of its own): the installer
#    run silently puts the files in %LOCALAPPDATA%\Programs\Kovira; the console
#    program there tells its version; the Start-menu entry starts the window
#    program and a .kvr file given to the registered open command opens in it
#    (its caption names the network's title); both end on Alt+F4; the association and the
#    uninstaller are registered; the silent uninstaller leaves nothing behind;
#  - installed into a folder chosen by hand that holds a file of the user's,
#    the uninstaller keeps that file and takes the rest.
#
# Usage: installer_check.sh --setup SETUP.exe --zip ZIP --window kovira.exe
#          --console kovira.com --version VERSION --objdump OBJDUMP --source SOURCE_DIR
#          --index INDEX.json --lessons "NAME..." --languages "CODE..."
set -euo pipefail

while [ $# -gt 0 ]; do
  case $1 in
    --setup) setup=$2 ;;
    --zip) zip=$2 ;;
    --window) window=$2 ;;
    --console) console=$2 ;;
    --version) version=$2 ;;
    --objdump) objdump=$2 ;;
    --source) source=$2 ;;
    --index) index=$2 ;;
    --lessons) lesson_names=$2 ;;
    --languages) languages=$2 ;;
    *) echo "installer_check.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# expect WHAT COMMAND...: WHAT passes when the command succeeds.
expect() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
same_programs() { cmp -s "$1/kovira.exe" "$window" && cmp -s "$1/kovira.com" "$console"; }

for file in "$setup" "$zip"; do
  if [ ! -f "$file" ]; then
    echo "FAIL: $file is missing: make windows-packages makes it"
    exit 1
  fi
done
# The lessons' files: the index, and each lesson's network and questions.
: "${index:?--index}" "${lesson_names:?--lessons}" "${languages:?--languages}"
examples=(index.json)
for name in $lesson_names; do
  examples+=("$name.kvr")
  for language in $languages; do examples+=("$name.$language.txt"); done
done
# Where each lesson's file comes from.
origin() { if [ "$1" = index.json ]; then echo "$index"; else echo "$source/data/examples/$1"; fi; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kovira-installer.XXXXXX")
xvfb=
cleanup_scratch() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup_scratch EXIT

# ---- The zip ------------------------------------------------------------
top=$(basename "$zip" .zip)
{
  for f in LICENSE.txt README.txt kovira.com kovira.exe; do echo "$top/$f"; done
  for lesson in "${examples[@]}"; do echo "$top/examples/$lesson"; done
} | LC_ALL=C sort >"$scratch/expected.list"
unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort >"$scratch/zip.list"
if diff -u "$scratch/expected.list" "$scratch/zip.list"; then
  pass "the zip holds exactly the programs, README.txt, LICENSE.txt and the lessons' files"
else
  fail "the zip's files differ from the list above"
fi
unzip -q "$zip" -d "$scratch/zip"
unpacked=$scratch/zip/$top
expect "the zip's programs are the ones built" same_programs "$unpacked"
for pair in README.txt:README.md LICENSE.txt:LICENSE; do
  text=$unpacked/${pair%%:*}
  original=$source/${pair#*:}
  # Every line ends in CR LF, and without the CRs it is the original.
  if [ -f "$text" ] && [ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] &&
    tr -d '\r' <"$text" | cmp -s - "$original"; then
    pass "${pair%%:*} is ${pair#*:} with CR LF line ends"
  else
    fail "${pair%%:*} is not ${pair#*:} with CR LF line ends"
  fi
done
for lesson in "${examples[@]}"; do
  cmp -s "$unpacked/examples/$lesson" "$(origin "$lesson")" ||
    fail "the zip's examples/$lesson differs from $(origin "$lesson")"
done

# ---- A display and a Wine of the test's own ------------------------------
# The display comes first: Wine's desktop process, started when the prefix
# boots, gives every later program its display.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.err" &
xvfb=$!
for _ in $(seq 100); do
  if [ -s "$scratch/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
  cat "$scratch/xvfb.err"
  echo "FAIL: Xvfb did not start"
  exit 1
fi
DISPLAY=:$(head -n 1 "$scratch/display")
export DISPLAY

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine_prefix.sh
source "$here/wine_prefix.sh"
trap 'kovira_wine_cleanup; cleanup_scratch' EXIT

wine_env() {  # the value of a Windows environment variable
  "$KOVIRA_WINE" cmd /c echo "%$1%" </dev/null | tr -d '\r\n'
}
reg_has() { "$KOVIRA_WINE" reg query "$@" </dev/null >/dev/null 2>&1; }  # KEY [/v VALUE]
reg_value() {  # the data of one value, as reg prints it
  "$KOVIRA_WINE" reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
reg_default() {
  "$KOVIRA_WINE" reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'
}

classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kovira'
app_path='HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths\kovira.exe'
windir=$(wine_env LOCALAPPDATA)'\Programs\Kovira'
dir=$(winepath -u "$windir")
app_data=$(winepath -u "$(wine_env APPDATA)")
programs_menu="$app_data/Microsoft/Windows/Start Menu/Programs"

# ---- Neither program needs a DLL beside it -------------------------------
system32=$WINEPREFIX/drive_c/windows/system32
case $(file -b "$window") in
  *x86-64*) system_dlls=$system32 ;;
  *) system_dlls=$WINEPREFIX/drive_c/windows/syswow64 ;;
esac
for program in "$window" "$console"; do
  dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
  strange=()
  for dll in $dlls; do
    # A system DLL is one that Windows (here Wine) has in its system folder;
    # the compiler's run-time DLLs (libstdc++, libgcc, libwinpthread) are not.
    if [ -z "$(find "$system_dlls" -maxdepth 1 -iname "$dll" -print -quit)" ]; then strange+=("$dll"); fi
  done
  if [ -n "$dlls" ] && [ ${#strange[@]} -eq 0 ]; then
    pass "$(basename "$program") needs only system DLLs: $(echo "$dlls" | tr '\n' ' ')"
  else
    fail "$(basename "$program") needs DLLs that Windows lacks: ${strange[*]:-(none listed at all)}"
  fi
  echo "size: $(basename "$program") $(stat -c %s "$program") bytes"
done

# ---- Installed silently --------------------------------------------------
if ! timeout 120 "$KOVIRA_WINE" "$setup" /S </dev/null; then
  echo "FAIL: the silent installer failed"
  exit 1
fi
{
  for f in LICENSE.txt README.txt kovira.com kovira.exe uninstall.exe; do echo "$f"; done
  for lesson in "${examples[@]}"; do echo "examples/$lesson"; done
} | LC_ALL=C sort >"$scratch/installed.expected"
(cd "$dir" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/installed.list" || true
if diff -u "$scratch/installed.expected" "$scratch/installed.list"; then
  pass "installed in %LOCALAPPDATA%\\Programs\\Kovira: the programs, texts, lessons and uninstaller"
else
  fail "the installed files differ from the list above"
fi
expect "the installed programs are the ones built" same_programs "$dir"
for lesson in "${examples[@]}"; do
  cmp -s "$dir/examples/$lesson" "$(origin "$lesson")" ||
    fail "the installed examples/$lesson differs from $(origin "$lesson")"
done
expect "the Start menu has Kovira.lnk" test -f "$programs_menu/Kovira.lnk"
expect "kovira.exe's App Paths entry names it" test "$(reg_default "$app_path")" = "$windir\\kovira.exe"

# The association and its icon.
expect ".kvr names Kovira.Network" test "$(reg_default "$classes\\.kvr")" = Kovira.Network
expect ".kvr's OpenWithProgids holds Kovira.Network" \
  reg_has "$classes\\.kvr\\OpenWithProgids" /v Kovira.Network
command=$(reg_default "$classes\\Kovira.Network\\shell\\open\\command")
expect "Kovira.Network opens with [$command]" test "$command" = "\"$windir\\kovira.exe\" \"%1\""
icon=$(reg_default "$classes\\Kovira.Network\\DefaultIcon")
if [ "$icon" = "$windir\\kovira.exe,-2" ] && wrestool -l --type=group_icon --name=2 "$dir/kovira.exe" | grep -q .; then
  pass "Kovira.Network's icon is kovira.exe's icon 2"
else
  fail "Kovira.Network's icon is [$icon], or kovira.exe has no icon 2"
fi

# The uninstaller's entry: each value as reg prints it.
while IFS='|' read -r value expected; do
  expect "the uninstall entry's $value is [$expected]" test "$(reg_value "$uninstall_key" "$value")" = "$expected"
done <<EOF_VALUES
DisplayName|Kovira
DisplayVersion|$version
Publisher|Kovira
DisplayIcon|$windir\kovira.exe,0
InstallLocation|$windir
UninstallString|"$windir\uninstall.exe"
QuietUninstallString|"$windir\uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF_VALUES
size=$(reg_value "$uninstall_key" EstimatedSize)
installed_kb=$(du -sk "$dir" | cut -f1)
if [ -n "$size" ] && [ $((size)) -gt 0 ] && [ $((size)) -le $((installed_kb + 8)) ]; then
  pass "the uninstall entry's EstimatedSize: $((size)) KB"
else
  fail "the uninstall entry's EstimatedSize is [$size] for $installed_kb KB installed"
fi

# ---- The programs started from where the installer put them ---------------
out=$(timeout 30 "$KOVIRA_WINE" "$dir/kovira.com" --version </dev/null | tr -d '\r') || true
expect "the installed kovira.com --version prints [$out]" test "$out" = "kovira $version"

# Runs a command that starts the window program, waits for a window with the
# caption, then ends the program with Alt+F4 and waits until it has ended.
ended() { case $(ps -o stat= -p "$1" 2>/dev/null) in "" | Z*) return 0 ;; esac; return 1; }
shows_window_and_ends() {
  local caption=$1 id='' pid launcher
  shift
  "$@" </dev/null >/dev/null 2>&1 &
  launcher=$!
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    echo "  no window \"$caption\"; the display has:"
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/    /' || true
    return 1
  fi
  pid=$(xdotool getwindowpid "$id")
  xdotool windowfocus --sync "$id" key alt+F4
  for _ in $(seq 100); do ended "$pid" && ended "$launcher" && break; sleep 0.1; done
  if ended "$pid"; then
    wait "$launcher" || true
    return 0
  fi
  echo "  the program did not end on Alt+F4"
  kill "$pid" "$launcher" 2>/dev/null || true
  return 1
}
# The shortcut opened as the shell opens it.
expect "the Start-menu entry starts the window program, which ends on Alt+F4" \
  shows_window_and_ends Kovira "$KOVIRA_WINE" start /unix "$programs_menu/Kovira.lnk"
# Wine's shell reads file types from HKLM only (Windows merges the user's
# HKCU\Software\Classes over it), so the registered command is run as the
# shell would run it: the program it names, given the file.
open_program=$(sed -n 's/^"\([^"]*\)" "%1"$/\1/p' <<<"$command")
lesson_windows=$(winepath -w "$dir/examples/animals.kvr")
if [ -n "$open_program" ] &&
  shows_window_and_ends "Kovira - Animals" "$KOVIRA_WINE" "$open_program" "$lesson_windows"; then
  pass "a .kvr opened with the registered command opens in the window program"
else
  fail "a .kvr opened with the registered command did not open in the window program"
fi

# ---- Uninstalled silently, leaving nothing ---------------------------------
# The uninstaller copies itself to a temporary folder, starts the copy and
# returns at once: the copy's last step removes the uninstall entry.
uninstalled() {
  "$KOVIRA_WINE" "$1" /S </dev/null
  for _ in $(seq 600); do
    reg_has "$uninstall_key" || return 0
    sleep 0.1
  done
  return 1
}
uninstalled "$dir/uninstall.exe" || fail "the silent uninstaller did not finish within 60 s"
left=()
[ ! -e "$dir" ] || left+=("the folder $dir: $(cd "$dir" && find . | tr '\n' ' ')")
[ ! -e "$programs_menu/Kovira.lnk" ] || left+=("the Start-menu entry")
[ ! -e "$app_data/Kovira" ] || left+=("the settings folder %APPDATA%\\Kovira")
for key in "$classes\\.kvr" "$classes\\Kovira.Network" "$uninstall_key" "$app_path"; do
  reg_has "$key" && left+=("the key $key")
done
if [ ${#left[@]} -eq 0 ]; then
  pass "uninstalled silently: no file, folder, Start-menu entry or key left"
else
  fail "the uninstaller left: ${left[*]}"
fi

# ---- A folder chosen by hand keeps the user's own files --------------------
own=$WINEPREFIX/drive_c/Lessons/Kovira
mkdir -p "$own/examples"
echo "my notes" >"$own/notes.txt"
cp "$source/data/examples/${lesson_names%% *}.kvr" "$own/examples/mine.kvr"
timeout 120 "$KOVIRA_WINE" "$setup" /S '/D=C:\Lessons\Kovira' </dev/null || fail "installing into C:\\Lessons\\Kovira"
[ -f "$own/kovira.exe" ] || fail "/D= did not install into C:\\Lessons\\Kovira"
uninstalled "$own/uninstall.exe" || fail "the silent uninstaller did not finish within 60 s"
(cd "$own" 2>/dev/null && find . | LC_ALL=C sort | tr '\n' ' ' || echo "(the folder is gone)") >"$scratch/own.list"
if [ "$(cat "$scratch/own.list")" = ". ./examples ./examples/mine.kvr ./notes.txt " ]; then
  pass "a folder of the user's keeps the user's files and loses the installed ones"
else
  fail "the user's folder holds after uninstalling: $(cat "$scratch/own.list")"
fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
