#!/usr/bin/env bash
# Builds every target, tests and benchmarks included, with warnings as errors and runs every test,
# first plainly and then under AddressSanitizer and UndefinedBehaviorSanitizer; then compiles
# everything with Clang too. Any failure, warning or sanitizer report fails. The plain tree's tests
# also install it and build the Debian package from it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}" "${LUMORA_TEST_PACKAGES[@]}" \
  "${LUMORA_BENCH_PACKAGES[@]}" "${LUMORA_PACKAGE_TOOLS[@]}" "${LUMORA_DISPLAY_PACKAGES[@]}"
# The number texts are tested under a decimal-comma locale.
bash "$LUMORA_ROOT/scripts/ensure-locale.sh" de_DE.UTF-8

run_suite() {
  local dir=$1; shift
  build_tree "$dir" -DLUMORA_WERROR=ON -DLUMORA_BUILD_TESTS=ON -DLUMORA_BUILD_BENCHMARKS=ON "$@"
  ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}

echo "== plain build"
run_suite "$LUMORA_ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$LUMORA_ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON

echo "== Clang: every target compiles"
build_tree "$LUMORA_ROOT/build/clang" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DLUMORA_WERROR=ON

echo "All tests passed."
