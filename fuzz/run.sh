#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang into build/fuzz and runs it for a bounded time,
# seeded with the save fixtures and the edge-value records.
#   fuzz/run.sh [SECONDS]      (default 60; FUZZ_JOBS=N runs N workers)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/fuzz"
seconds="${1:-60}"
fixtures="${SAVE_FIXTURES_DIR:-$root/../shared/fixtures/save-files}"
mkdir -p "$out/corpus" "$out/artifacts"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror \
    -I"$root" "$root/fuzz/NrbfReaderFuzz.cpp" "$root"/engine/serialization/*.cpp \
    -o "$out/nrbf_reader_fuzz"

for seed in "$fixtures"/*.data "$root"/tests/engine/serialization/data/edge/*.data; do
    [ -f "$seed" ] && cp -f "$seed" "$out/corpus/seed-$(basename "$(dirname "$seed")")-$(basename "$seed")"
done

parallel=()
if [ -n "${FUZZ_JOBS:-}" ]; then parallel=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS"); fi

# -malloc_limit_mb catches any single allocation a hostile file could blow up.
"$out/nrbf_reader_fuzz" "$out/corpus" -max_total_time="$seconds" -malloc_limit_mb=64 -rss_limit_mb=1024 \
    -max_len=16384 -artifact_prefix="$out/artifacts/" -print_final_stats=1 "${parallel[@]}"
