#!/usr/bin/env bash
# Makes a Windows icon (.ico) from an SVG: every size that Windows asks for
# at 100 % to 200 % scale and in Explorer's views. The small sizes are kept as
# 32-bit bitmaps with alpha (every Windows reads them); 256 px as PNG, which
# keeps the file small.
# Usage: make_icon.sh SOURCE.svg OUTPUT.ico
set -euo pipefail
svg=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bitmaps=()
for size in 16 20 24 32 40 48 64; do
  rsvg-convert --width "$size" --height "$size" --format png --output "$work/$size.png" "$svg"
  bitmaps+=("$work/$size.png")
done
rsvg-convert --width 256 --height 256 --format png --output "$work/256.png" "$svg"

icotool --create --output "$work/icon.ico" "${bitmaps[@]}" --raw="$work/256.png"
mv "$work/icon.ico" "$ico"
