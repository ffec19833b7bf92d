#!/usr/bin/env bash
# Builds the Debian package (`make package`, in build-package) and checks it:
# its control fields, its files, what debhelper added and lintian's verdict.
# With --install, and by itself when run as root in CI (CI=true), it also
# installs the package with apt-get as a person would, runs the installed
# program, checks that the desktop's databases took in the file type, and
# removes the package again.
#
#   scripts/check-package.sh [--install] [--no-install]
set -euo pipefail
cd "$(dirname "$0")/.."

install=no
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then install=yes; fi
for arg in "$@"; do
  case $arg in
    --install) install=yes ;;
    --no-install) install=no ;;
    *)
      echo "usage: $0 [--install] [--no-install]" >&2
      exit 2
      ;;
  esac
done

build=build-package
make --no-print-directory package

# The package's version is the newest entry of debian/changelog; the
# project's, in CMakeLists.txt, must be the same.
version=$(dpkg-parsechangelog -S Version)
project_version=$(sed -n 's/^project(Kovira VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
deb_name=kovira_${version}_$(dpkg --print-architecture).deb
deb=$build/$deb_name
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
[ "$version" = "$project_version" ] ||
  fail "debian/changelog's newest entry is '$version', the project is at '$project_version'"
[ -f "$deb" ] || {
  fail "$deb was not made"
  exit 1
}

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kovira ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', debian/changelog says $version"
depends=$(field Depends)
# dpkg-shlibdeps finds the libraries the programs link (Qt, the C++ library);
# libedit, loaded at run time, is named by the package itself.
for library in libqt6widgets6 libedit2 libstdc++6; do
  grep -q "\b$library\b" <<< "$depends" || fail "Depends lacks $library: '$depends'"
done
grep -q '\bgraphviz\b' <<< "$(field Recommends)" || fail "Recommends lacks graphviz"

# Exactly these files, where a desktop looks for them: a missing one breaks
# the desktop's view of Kovira, an extra one does not belong in the package.
expected=(
  ./usr/bin/kovira
  ./usr/libexec/kovira/kovira-desktop
  ./usr/share/applications/org.kovira.Kovira.desktop
  ./usr/share/metainfo/org.kovira.Kovira.metainfo.xml
  ./usr/share/mime/packages/org.kovira.Kovira.xml
  ./usr/share/icons/hicolor/scalable/apps/org.kovira.Kovira.svg
  ./usr/share/icons/hicolor/48x48/apps/org.kovira.Kovira.png
  ./usr/share/icons/hicolor/scalable/mimetypes/application-x-kvr.svg
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-kvr.png
  ./usr/share/man/man1/kovira.1.gz
  ./usr/share/doc/kovira/copyright
  ./usr/share/doc/kovira/changelog.gz
  ./usr/share/doc/kovira/README.md
  ./usr/share/kovira/examples/index.json
  ./usr/share/lintian/overrides/kovira
)
# The example lessons: each network with its questions in both languages.
for lesson in animals family vehicles; do
  expected+=("./usr/share/kovira/examples/$lesson.kvr" "./usr/share/kovira/examples/$lesson.en.txt"
    "./usr/share/kovira/examples/$lesson.hu.txt")
done
if ! diff -u --label expected --label "$deb_name" <(printf '%s\n' "${expected[@]}" | sort) \
  <(dpkg-deb --contents "$deb" | grep -v '^d' | awk '{print $NF}' | sort); then
  fail "the package's files differ from the expected list (- expected, + packed)"
fi

# What debhelper made of debian/: the changelog and the manual page
# compressed without a name or time stamp (gzip -n), so that the same source
# gives the same package; the copyright file in the machine-readable format,
# whose licence is LICENSE's text.
unpacked=$(mktemp -d)
dpkg-deb --extract "$deb" "$unpacked"
doc=$unpacked/usr/share/doc/kovira
logged=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l- -S Version 2>&1)
[ "$logged" = "$version" ] || fail "the packed changelog's newest entry is '$logged', not $version"
for gz in "$doc/changelog.gz" "$unpacked/usr/share/man/man1/kovira.1.gz"; do
  [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' ')" = 0000000000 ] ||
    fail "${gz#"$unpacked"/} keeps a name or a time stamp (gzip without -n)"
done
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$doc/copyright" || fail "copyright is not in the machine-readable format"
# LICENSE's text after its copyright line, as a License field's lines are
# written: indented by a space, an empty line as " .".
licence_field() { awk -v RS= '/^License: Expat\n/' "$1" | tail -n +2; }
licence_file() { sed '1,/^Copyright (c)/d' LICENSE | sed '/./,$!d' | sed 's/^$/./; s/^/ /'; }
diff -u --label LICENSE --label copyright <(licence_file) <(licence_field "$doc/copyright") ||
  fail "the copyright file's licence is not LICENSE's text"
holders=$(sed -n 's/^Copyright (c) //p' LICENSE)
grep -qx "Copyright: $holders" "$doc/copyright" || fail "the copyright file does not name $holders"
rm -rf "$unpacked"

# Debian's own check of the package and of its .changes and .buildinfo: no
# error and no warning. Losing Debian's hardening flags or its way of
# stripping shows only as information, so those tags fail the check too.
lintian_status=0
lintian_output=$(lintian --fail-on error,warning --display-info "${deb%.deb}.changes" 2>&1) ||
  lintian_status=$?
[ -z "$lintian_output" ] || printf '%s\n' "$lintian_output" >&2
[ "$lintian_status" -eq 0 ] || fail "lintian finds errors or warnings (exit status $lintian_status)"
lost=$(grep -E 'hardening-no-|binary-has-unneeded-section' <<< "$lintian_output" || true)
[ -z "$lost" ] || fail "the package lacks Debian's hardening or stripping:"$'\n'"$lost"
[ "$failed" -eq 0 ] && echo "$deb: control fields, files and lintian as expected"

if [ "$install" = no ] || [ "$failed" -ne 0 ]; then exit "$failed"; fi

# Installing: only a package that this script put there is removed again.
if dpkg-query -W -f='${Status}' kovira 2> /dev/null | grep -q 'install ok installed'; then
  echo "FAIL: kovira is installed already; not installing over it" >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@"; }
remove() { apt_get purge kovira > /dev/null || fail "apt-get purge kovira"; }
(cd "$build" && apt_get install "./$deb_name") > /dev/null || {
  echo "FAIL: apt-get install ./$deb_name" >&2
  exit 1
}
trap remove EXIT

shown=$(/usr/bin/kovira --version) || fail "/usr/bin/kovira --version exited with an error"
[ "$shown" = "kovira $version" ] || fail "/usr/bin/kovira --version says '$shown'"
answer=$(printf 'TOM IS A CAT.\nIS TOM A CAT?\n' | /usr/bin/kovira --tty 2> /dev/null | tail -n 1)
[ "$answer" = YES ] || fail "the installed kovira answered '$answer' to IS TOM A CAT?"
# The package's triggers rebuild the databases that file managers read.
grep -q ':application/x-kvr:\*\.kvr$' /usr/share/mime/globs2 ||
  fail "the system's MIME database does not know *.kvr after installing"
if [ -f /usr/share/applications/mimeinfo.cache ]; then
  grep -q '^application/x-kvr=.*org\.kovira\.Kovira\.desktop' /usr/share/applications/mimeinfo.cache ||
    fail "the desktop database does not open application/x-kvr with Kovira"
fi

remove
trap - EXIT
[ ! -e /usr/bin/kovira ] || fail "/usr/bin/kovira is still there after removing the package"
grep -q ':application/x-kvr:' /usr/share/mime/globs2 &&
  fail "the system's MIME database still knows application/x-kvr after removing the package"
[ "$failed" -eq 0 ] && echo "$deb_name installed, ran and was removed"
exit "$failed"
