#!/usr/bin/env bash
# Renders the program's SVG icon into the PNG sizes the desktop's icon theme looks up, and packs
# some into the Windows icon. The results are committed, so a build never needs the renderer;
# run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin"; exit 1; }
svg=com.marrowick.quendal_linearization.svg
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --output "hicolor/${size}x${size}/${svg%.svg}.png" "$svg"
done
# The Windows program's icon, from the same renderings.
python3 ../../scripts/pack-ico.py "${svg%.svg}.ico" hicolor/{16x16,24x24,32x32,48x48,64x64,256x256}/"${svg%.svg}.png"
