#!/usr/bin/env bash
# Builds the Debian package lumora_<version>_<arch>.deb from an optimised tree without tests or
# benchmarks, and prints its path. Install it with: sudo apt-get install ./PATH
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}" "${LUMORA_PACKAGE_TOOLS[@]}"
tree=$LUMORA_ROOT/build/release
build_tree "$tree" -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF
(cd "$tree" && cpack -G DEB >/dev/null)
ls "$tree"/lumora_*.deb
