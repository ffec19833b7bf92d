#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR, prefix /usr) and checks
# one part of what was installed with the tools that desktops themselves use:
#
#   installed_files.sh CHECK BUILD_DIR VERSION MIME_PROBE MENU_ITEMS SAME_PICTURE
#
# CHECK is one of: layout desktop_entry metainfo mime_type icons manual.
set -uo pipefail
check=$1
build=$2
version=$3
mime_probe=$4
menu_items=$5
same_picture=$6

app_id=org.kovira.Kovira
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stage=$scratch/stage
root=$stage/usr
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

if ! DESTDIR=$stage cmake --install "$build" --prefix /usr > "$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Runs a validator that must pass without a word of complaint.
quiet_pass() {
  local output
  if ! output=$("$@" 2>&1); then
    fail "$* exited with an error:"$'\n'"$output"
  elif [ -n "$output" ]; then
    fail "$* complained:"$'\n'"$output"
  fi
}

xpath() { xmllint --xpath "$1" "$2" 2> /dev/null; }

check_layout() {
  local expected=(
    usr/bin/kovira
    usr/libexec/kovira/kovira-desktop
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/mime/packages/$app_id.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "usr/share/icons/hicolor/48x48/apps/$app_id.png"
    usr/share/icons/hicolor/scalable/mimetypes/application-x-kvr.svg
    usr/share/icons/hicolor/48x48/mimetypes/application-x-kvr.png
    usr/share/man/man1/kovira.1
    usr/share/doc/kovira/README.md
    usr/share/kovira/examples/index.json
  )
  # The example lessons: each network with its questions in both languages.
  local lesson
  for lesson in animals family vehicles; do
    expected+=("usr/share/kovira/examples/$lesson.kvr" "usr/share/kovira/examples/$lesson.en.txt"
      "usr/share/kovira/examples/$lesson.hu.txt")
  done
  # Exactly these files: a missing one breaks the desktop's view of Kovira,
  # an extra one (a test program, a header) does not belong in a package.
  if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort); then
    fail "the staged files differ from the expected list (- expected, + installed)"
  fi
  [ -x "$root/bin/kovira" ] || fail "usr/bin/kovira is not executable"
  local shown
  shown=$("$root/bin/kovira" --version 2>&1)
  [ "$shown" = "kovira $version" ] || fail "installed kovira --version says '$shown'"

  # The Debian package's version, the newest entry of its changelog, must
  # follow the project's.
  local logged
  logged=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version 2>&1)
  [ "$logged" = "$version" ] || fail "debian/changelog's newest entry is '$logged', the project is at $version"
}

check_desktop_entry() {
  local entry=$root/share/applications/$app_id.desktop
  quiet_pass desktop-file-validate "$entry"
  local exec icon types
  exec=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  types=$(sed -n 's/^MimeType=//p' "$entry")
  # A file manager passes the opened file in place of %f.
  [ "$exec" = "kovira %f" ] || fail "Exec is '$exec'"
  [ -x "$root/bin/${exec%% *}" ] || fail "Exec names '${exec%% *}', which is not installed in bin"
  for size in scalable/apps/$icon.svg 48x48/apps/$icon.png; do
    [ -f "$root/share/icons/hicolor/$size" ] || fail "Icon=$icon has no hicolor/$size"
  done
  local declared
  declared=$(xpath '//*[local-name()="mime-type"]/@type' "$root/share/mime/packages/$app_id.xml")
  IFS=';' read -ra listed <<< "$types"
  [ "${#listed[@]}" -gt 0 ] || fail "MimeType is empty"
  for type in "${listed[@]}"; do
    grep -q "type=\"$type\"" <<< "$declared" || fail "MimeType $type is declared by no installed MIME package"
  done
  # The database that file managers read to choose the program for a type.
  cp -r "$root/share/applications" "$scratch/applications"
  quiet_pass update-desktop-database "$scratch/applications"
  grep -qx "application/x-kvr=$app_id.desktop;" "$scratch/applications/mimeinfo.cache" ||
    fail "update-desktop-database did not map application/x-kvr to $app_id.desktop"
}

check_metainfo() {
  local info=$root/share/metainfo/$app_id.metainfo.xml
  quiet_pass xmllint --noout "$info"
  local output
  if ! output=$(appstreamcli validate --no-net "$info" 2>&1); then
    fail "appstreamcli validate --no-net:"$'\n'"$output"
  fi
  # Checks the metainfo together with the desktop entry it launches.
  if ! output=$(appstreamcli validate-tree --no-net "$root" 2>&1); then
    fail "appstreamcli validate-tree --no-net:"$'\n'"$output"
  fi
  local id launchable binary release
  id=$(xpath 'string(/component/id)' "$info")
  launchable=$(xpath 'string(/component/launchable[@type="desktop-id"])' "$info")
  binary=$(xpath 'string(/component/provides/binary)' "$info")
  release=$(xpath 'string(/component/releases/release[1]/@version)' "$info")
  [ "$id" = "$app_id" ] || fail "component id is '$id'"
  [ -f "$root/share/applications/$launchable" ] || fail "launchable '$launchable' is not installed"
  [ -x "$root/bin/$binary" ] || fail "provided binary '$binary' is not installed"
  # The newest release entry must follow the project's version.
  [ "$release" = "$version" ] || fail "newest release is '$release', the project is at $version"
}

check_mime_type() {
  local package=$root/share/mime/packages/$app_id.xml
  quiet_pass xmllint --noout "$package"
  # A database built only from the staged package, as update-mime-database
  # builds the system's one when the package is installed.
  local database=$scratch/data/mime
  mkdir -p "$database" "$scratch/home"
  cp -r "$root/share/mime/packages" "$database/"
  XDG_DATA_DIRS=$scratch/data XDG_DATA_HOME=$scratch/home quiet_pass update-mime-database "$database"
  grep -q '^[0-9]*:application/x-kvr:\*\.kvr$' "$database/globs2" ||
    fail "no *.kvr glob in the built database"

  # A network file as Kovira writes it (SAVE. asks for a title and an author
  # first, then the file name), under several names.
  local files=$scratch/files
  mkdir -p "$files"
  (cd "$files" && printf 'TOM IS A CAT.\nSAVE.\nCats\nAnna\ncats\n' | "$root/bin/kovira" --tty > /dev/null 2>&1)
  [ -s "$files/cats.kvr" ] || {
    fail "kovira did not write cats.kvr"
    return
  }
  cp "$files/cats.kvr" "$files/CATS.KVR"
  cp "$files/cats.kvr" "$files/network-without-extension"
  printf 'KVR at the very start is no network file\n' > "$files/signature-too-early"
  printf 'TOM IS A CAT.\n' > "$files/notes.txt"

  # file name | is it a Kovira network?
  local cases=(
    "cats.kvr|yes"                   # by name
    "CATS.KVR|yes"                   # names are matched in any letter case
    "network-without-extension|yes"  # by the signature after the length byte
    "signature-too-early|no"
    "notes.txt|no"
  )
  local names=()
  for entry in "${cases[@]}"; do names+=("$files/${entry%%|*}"); done
  local answers
  mapfile -t answers < <(XDG_DATA_DIRS=$scratch/data XDG_DATA_HOME=$scratch/home \
    "$mime_probe" "${names[@]}")
  for i in "${!cases[@]}"; do
    local name=${cases[$i]%%|*} want=${cases[$i]##*|} got=${answers[$i]:-}
    if [ "$want" = yes ] && [ "$got" != application/x-kvr ]; then
      fail "$name is taken for '$got', not application/x-kvr"
    elif [ "$want" = no ] && [ "$got" = application/x-kvr ]; then
      fail "$name is taken for application/x-kvr"
    fi
  done
}

check_icons() {
  local icons=$root/share/icons/hicolor
  local svg png name
  for svg in "$icons"/scalable/*/*.svg; do
    name=${svg#"$icons"/scalable/}
    png=$icons/48x48/${name%.svg}.png
    [ -f "$png" ] || fail "$name has no 48 x 48 PNG"
    quiet_pass xmllint --noout "$svg"
    [ "$(xpath 'namespace-uri(/*)' "$svg")" = http://www.w3.org/2000/svg ] ||
      fail "$name is not an SVG document"
    if ! rsvg-convert --width 48 --height 48 --output "$scratch/rendered.png" "$svg" 2>&1; then
      fail "$name does not render"
    elif [ -f "$png" ] && ! "$same_picture" "$scratch/rendered.png" "$png" 24; then
      # The PNG is made from the SVG by scripts/make-icons.sh.
      fail "${name%.svg}.png no longer shows what $name shows: run scripts/make-icons.sh"
    fi
  done
  for png in "$icons"/48x48/*/*.png; do
    name=${png#"$icons"/48x48/}
    [ -f "$icons/scalable/${name%.png}.svg" ] || fail "$name has no scalable source"
    file -b "$png" | grep -q '^PNG image data, 48 x 48,' ||
      fail "$name is not a 48 x 48 PNG: $(file -b "$png")"
  done
}

# Options (-h, --tty ...) or menu lines (:title ...) named in a text.
options_in() { grep -oP '(?<![[:alnum:]-])--?[a-z][a-z-]*' | sort -u; }
menu_lines_in() { grep -oP '(?<![[:alnum:]:]):[a-z]+' | sort -u; }

check_manual() {
  local page=$root/share/man/man1/kovira.1
  # -ww: every warning groff knows; a clean page gives none.
  quiet_pass groff -man -Tutf8 -ww -z "$page"
  grep -q "^\.TH KOVIRA 1 .*Kovira $version" "$page" || fail "the page's header does not name version $version"
  local help manual
  help=$("$root/bin/kovira" --help) || fail "kovira --help exited with an error"
  manual=$(groff -man -Tascii -P-cbou -ww "$page" 2> /dev/null)
  [ -n "$(options_in <<< "$help")" ] || fail "kovira --help names no option"
  diff -u --label 'kovira --help' --label 'man kovira' <(options_in <<< "$help") \
    <(options_in <<< "$manual") || fail "kovira --help and the manual page name different options"
  [ -n "$(menu_lines_in <<< "$help")" ] || fail "kovira --help names no menu line"
  diff -u --label 'kovira --help' --label 'man kovira' <(menu_lines_in <<< "$help") \
    <(menu_lines_in <<< "$manual") || fail "kovira --help and the manual page name different menu lines"

  # Every item of the window's menus, with its shortcut as "Item (F2)".
  local items flat menu item shortcut
  items=$("$menu_items") || fail "the window's menu items could not be listed"
  [ -n "$items" ] || fail "the window has no menu items"
  flat=$(tr -s ' \n' '  ' <<< "$manual")
  while IFS=$'\t' read -r menu item shortcut; do
    local named=$item
    [ -n "$shortcut" ] && named="$item ($shortcut)"
    grep -qF -- "$named" <<< "$flat" || fail "the manual page does not name the $menu menu's item '$named'"
  done <<< "$items"
}

case $check in
  layout | desktop_entry | metainfo | mime_type | icons | manual) "check_$check" ;;
  *)
    echo "unknown check $check"
    exit 2
    ;;
esac
exit $failed
