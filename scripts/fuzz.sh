#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each on its corpus for SECONDS (default 60), up to four at
# once. The corpus in the tree is only read; what the runs add goes to build/fuzz/corpus/NAME.
# A failure leaves its input in build/fuzz/findings/ and fails the script; once the fault is
# mended, copy that input into tests/fuzz/corpus/NAME/, where every run replays it.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
harnesses=(text_to_number number_text profile_text settings_files miegxf)
tree="$LUMORA_ROOT/build/fuzz"

bash "$LUMORA_ROOT/scripts/ensure-packages.sh" "${LUMORA_BUILD_PACKAGES[@]}" "${LUMORA_FUZZ_PACKAGES[@]}"
export CC=clang CXX=clang++
configure_tree "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_FUZZ=ON -DLUMORA_SANITIZE=ON -DLUMORA_WERROR=ON \
  -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF
cmake --build "$tree" --target lumora_fuzzers --parallel

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$tree/findings" "$tree/logs"

# run_harness NAME: one harness for $seconds; prints its executions and ends non-zero on a finding.
run_harness() {
  local name=$1 log="$tree/logs/$1.log"
  mkdir -p "$tree/corpus/$name"
  # -timeout: an input that takes longer than 10 s counts as a hang.
  if "$tree/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$tree/findings/$name-" "$tree/corpus/$name" "$LUMORA_ROOT/tests/fuzz/corpus/$name" \
       >"$log" 2>&1; then
    echo "$name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions in $seconds s"
  else
    echo "$name: FAILED; the log is $log, the input in $tree/findings/:"
    grep -E 'fuzz check failed|ERROR:|SUMMARY:|Test unit written' "$log" | head -n 8 | sed 's/^/  /'
    return 1
  fi
}

jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
status=0
running=0
for name in "${harnesses[@]}"; do
  if (( running >= jobs )); then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_harness "$name" &
  running=$((running + 1))
done
while (( running > 0 )); do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
