#!/usr/bin/env bash
# Renders the PNG icons from the SVG icon; run it after changing the SVG and commit the result.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128 256; do
  rsvg-convert -w "$size" -h "$size" org.lumora.Lumora.svg -o "org.lumora.Lumora-$size.png"
done
