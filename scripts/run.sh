#!/usr/bin/env bash
# Builds Lumora and starts it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}"
build_tree "$LUMORA_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release

# Until the window program lands, show what the scattering library computes for one case.
exec "$LUMORA_ROOT/build/release/scatcal/scatcal_demo"
