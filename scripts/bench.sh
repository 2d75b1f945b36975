#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and runs them; extra arguments go to the benchmark
# (for example --benchmark_filter=Sweep).
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}"
build_tree "$LUMORA_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
exec "$LUMORA_ROOT/build/release/bench/bench_miegxf" "$@"
