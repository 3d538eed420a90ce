#!/usr/bin/env bash
# Renders the PNG icon sizes from the SVG. The PNGs are committed, so this is
# only needed after the SVG changes. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
id=org.example.bitorama
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width "$size" --height "$size" "$id.svg" --output "${size}x${size}/$id.png"
done
