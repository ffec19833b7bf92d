#!/usr/bin/env bash
# Makes the Windows packages of one architecture from the built programs:
#   kovira-VERSION-ARCH.zip        the portable programs: unpack and run
#   kovira-VERSION-ARCH-setup.exe  the installer (kovira.nsi)
# Both hold the two programs, README.txt and LICENSE.txt (CR LF, as Notepad
# and every Windows editor expect) and the example lessons (the files given
# by --example, in examples\: index.json, the networks and their questions,
# as they are), and nothing else: the programs are linked statically and
# need no DLL beside them.
#
# Usage: make_packages.sh --window kovira.exe --console kovira.com --icon kovira.ico
#                         --version 1.0.0 --arch win64|win32 --source SOURCE_DIR
#                         [--example FILE]... --output DIR
set -euo pipefail

lessons=()
while [ $# -gt 0 ]; do
  case $1 in
    --window) window=$2 ;;
    --console) console=$2 ;;
    --icon) icon=$2 ;;
    --version) version=$2 ;;
    --arch) arch=$2 ;;
    --source) source=$2 ;;
    --example) lessons+=("$2") ;;
    --output) output=$2 ;;
    *) echo "make_packages.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done
case ${arch:-} in
  win64 | win32) ;;
  *) echo "make_packages.sh: --arch is win64 or win32" >&2; exit 2 ;;
esac
: "${window:?--window}" "${console:?--console}" "${icon:?--icon}" "${version:?--version}"
: "${source:?--source}" "${output:?--output}"

# makensis takes names relative to its script: every name made absolute.
window=$(realpath "$window")
console=$(realpath "$console")
icon=$(realpath "$icon")
source=$(realpath "$source")
mkdir -p "$output"
output=$(realpath "$output")
here=$(cd "$(dirname "$0")" && pwd)
name=kovira-$version-$arch
work=$output/$name.stage
rm -rf "$work"
stage=$work/$name
mkdir -p "$stage/examples"

cp "$window" "$stage/kovira.exe"
cp "$console" "$stage/kovira.com"
sed 's/\r*$/\r/' "$source/README.md" >"$stage/README.txt"
sed 's/\r*$/\r/' "$source/LICENSE" >"$stage/LICENSE.txt"
examples=()
for lesson in "${lessons[@]}"; do
  cp "$lesson" "$stage/examples/"
  examples+=("$(basename "$lesson")")
done

# The same sources give the same zip: every file dated by the last commit
# (or SOURCE_DATE_EPOCH), in UTC, listed in one order.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || date +%s)}
find "$stage" -exec touch --no-dereference --date="@$epoch" {} +
rm -f "$output/$name.zip"
(cd "$work" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -D "$output/$name.zip" -@)

# The installer's lists of the example lessons, for installing and removing.
# shellcheck disable=SC2016 # $INSTDIR and ${STAGE} are the installer's own
{
  printf '%s\n' '!macro ExampleFiles'
  if [ ${#examples[@]} -gt 0 ]; then
    printf '%s\n' '  SetOutPath "$INSTDIR\examples"'
    printf '  File "${STAGE}\\examples\\%s"\n' "${examples[@]}"
    printf '%s\n' '  SetOutPath "$INSTDIR"'
  fi
  printf '%s\n' '!macroend' '!macro RemoveExampleFiles'
  if [ ${#examples[@]} -gt 0 ]; then
    printf '  Delete "$INSTDIR\\examples\\%s"\n' "${examples[@]}"
  fi
  printf '%s\n' '  RMDir "$INSTDIR\examples"' '!macroend'
} >"$work/examples.nsh"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DARCH="$arch" -DSTAGE="$stage" \
  -DICON="$icon" -DOUTFILE="$output/$name-setup.exe" "$here/kovira.nsi"

rm -rf "$work"
