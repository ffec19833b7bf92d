#!/usr/bin/env bash
# Remakes the 48 x 48 PNG icons from their SVG sources (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are committed; run this after
# changing an SVG and commit both.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for svg in *.svg; do
  rsvg-convert --width 48 --height 48 --format png --output "${svg%.svg}.png" "$svg"
done
