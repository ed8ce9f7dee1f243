#!/usr/bin/env bash
# Runs every benchmark of a build once, briefly. One that aborts, exits with an error or reports
# one of its own checks failing ("ERROR OCCURRED") fails the run; the timings are printed for the
# reader and decide nothing.
set -uo pipefail
dir=${1:-build/release}
status=0
found=0
for bench in "$dir"/bench_*; do
    [ -x "$bench" ] || continue
    found=1
    echo "== $(basename "$bench")"
    output=$("$bench" --benchmark_min_time=0.01 --benchmark_repetitions=1 2>&1)
    code=$?
    echo "$output"
    if [ "$code" -ne 0 ] || grep -q "ERROR OCCURRED" <<<"$output"; then
        echo "benchmark failed: $(basename "$bench") (exit $code)"
        status=1
    fi
done
if [ "$found" -eq 0 ]; then
    echo "no benchmarks in $dir"
    exit 1
fi
exit "$status"
