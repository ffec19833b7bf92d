#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kovira need,
# and only those that are missing. Runs apt-get update once, and only when
# something has to be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libedit-dev
  clang-14 libclang-rt-14-dev clang-format-14
  qt6-base-dev qt6-svg-dev
  graphviz
  xvfb xauth xdotool x11-apps
  desktop-file-utils appstream libxml2-utils shared-mime-info librsvg2-bin file groff-base
  dpkg-dev debhelper lintian python3
)
# --web: also what the web edition needs: Emscripten, node with npm (for the
# page's tests, with their packages pinned in tests/web/package-lock.json) and
# Chromium to run them headless. A node that brings its own npm needs no other.
# --windows: what the Windows programs need: MinGW-w64's compilers (the POSIX
# threads variant), GoogleTest's sources to build it with them, the icons'
# tools, the header-only JSON library the lessons' index is read with, NSIS
# and zip for the packages, tmux to type into a console,
# ImageMagick to keep the windows' pictures, and Wine, 64-bit and 32-bit, with
# its own faces (wine32 is an i386 package: the architecture is added to dpkg
# first).
windows=0
for arg in "$@"; do
  if [ "$arg" = --web ]; then
    packages+=(emscripten nodejs chromium)
    command -v npm >/dev/null || packages+=(npm)
  elif [ "$arg" = --windows ]; then
    windows=1
    packages+=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest icoutils
               nlohmann-json3-dev nsis zip unzip tmux imagemagick wine wine64 wine32:i386
               fonts-wine)
  else
    packages+=("$arg")
  fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ "$windows" = 1 ] && [ "$(dpkg --print-architecture)" = amd64 ] &&
  ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
