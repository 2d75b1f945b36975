#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and runs them: the Mie routine (bench_miegxf), then
# whole runs through the Run command on Qt's offscreen platform (bench_run). Extra arguments go to
# both (for example --benchmark_filter=Sweep).
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}" "${LUMORA_BENCH_PACKAGES[@]}"
build_tree "$LUMORA_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=ON
"$LUMORA_ROOT/build/release/bench/bench_miegxf" "$@"
"$LUMORA_ROOT/build/release/bench/bench_run" "$@"
bash "$LUMORA_ROOT/bench/batch_start.sh" "$LUMORA_ROOT/build/release"
