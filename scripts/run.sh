#!/usr/bin/env bash
# Builds Lumora (the program and its libraries, no tests or benchmarks) and starts it: on the
# desktop, or on a virtual X server when there is no display. The report file lumora.tmp is made
# in the current directory.
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}" "${LUMORA_DISPLAY_PACKAGES[@]}"
configure_tree "$LUMORA_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF
cmake --build "$LUMORA_ROOT/build/release" --parallel --target lumora
program="$LUMORA_ROOT/build/release/app/lumora"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Lumora runs on a virtual X server (xvfb-run); stop it with Ctrl+C."
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$program"
fi
exec "$program"
