#!/usr/bin/env bash
# What the batch program adds to a run: lumora-batch fog --set nhalv=9 --angles 181 end to end
# (process start to exit, output to /dev/null) against the same run inside the run benchmark
# (BM_FogRun, NHALV 9, delta 0.01, 181 angles, no message pump). Medians of RUNS runs each.
# Usage: bench/batch_start.sh BUILD_TREE [RUNS]
set -euo pipefail
build=${1:?usage: bench/batch_start.sh BUILD_TREE [RUNS]}
runs=${2:-51}
batch="$build/app/lumora-batch"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Microseconds of one process run, from before its start to after its exit (bash's own clock,
# so that no further process is timed).
once() {
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1 || true
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
}

"$batch" fog --set nhalv=9 --angles 181 >/dev/null 2>&1 || true  # warm the caches once
batch_us=$(for _ in $(seq "$runs"); do once "$batch" fog --set nhalv=9 --angles 181; done | median)
empty_us=$(for _ in $(seq "$runs"); do once /bin/true; done | median)

in_run_ms=$("$build/bench/bench_run" --benchmark_filter='BM_FogRun/NHALV:9/delta_exp:2/qt_pump:0$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/_median"?,/ { print $4 }')
in_run_us=$(awk -v ms="$in_run_ms" 'BEGIN { printf "%d", ms * 1000 }')

echo "lumora-batch fog --set nhalv=9 --angles 181, medians of $runs runs:"
echo "  end to end (process start to exit):  ${batch_us} us"
echo "  the same run in bench_run:            ${in_run_us} us"
echo "  starting and ending /bin/true:        ${empty_us} us"
echo "  added by the batch program:           $((batch_us - in_run_us)) us (limit 20000 us)"
