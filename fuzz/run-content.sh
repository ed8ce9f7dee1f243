#!/usr/bin/env bash
# Builds the content loaders' fuzz target with clang into build/fuzz-content and runs it for a
# bounded time, seeded with the game's real content files (and the test replays).
#   fuzz/run-content.sh [SECONDS]      (default 60; FUZZ_JOBS=N runs N workers, BUILD_JOBS=N compiles)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build/fuzz-content"
seconds="${1:-60}"
corpus="$out/corpus"
mkdir -p "$corpus" "$out/artifacts"

cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DPLATFORMER_FUZZ=ON \
    -DPLATFORMER_BENCH=OFF -DPLATFORMER_WERROR=ON -DCMAKE_CXX_FLAGS=-O1 >/dev/null
cmake --build "$out" --target content_fuzz -j "${BUILD_JOBS:-6}"

# A seed is a real file behind the byte that names its kind (the order of kKinds in ContentFuzz.cpp).
seed() {
    local kind="$1" file="$2"
    [ -f "$file" ] || return 0
    { printf "\\x$(printf %02x "$kind")"; cat "$file"; } >"$corpus/seed-$kind-$(basename "$file")"
}
shopt -s globstar nullglob
for f in "$root"/content/scenes/**/*.scene.json; do seed 0 "$f"; done
for f in "$root"/tests/**/data/prefabs/*.prefab.json; do seed 1 "$f"; done
for f in "$root"/content/values/**/*.json "$root"/content/data/*.json; do seed 2 "$f"; done
for f in "$root"/tests/engine/animation/data/anims/*.anim.json; do seed 3 "$f"; done
for f in "$root"/content/sprites/*.controller.json "$root"/tests/engine/animation/data/anims/*.controller.json; do
    seed 4 "$f"
done
for f in "$root"/content/sprites/*.sheet.json; do seed 5 "$f"; done
for f in "$root"/content/audio/*.mixer.json; do seed 6 "$f"; done
seed 7 "$root/content/input/PlayerControls.json"
seed 8 "$root/content/project.json"
for f in "$root"/tests/engine/input/data/replays/*.json; do seed 9 "$f"; done
for f in "$root"/content/maps/**/*.tmj; do [[ "$f" == *.reexport.tmj ]] || seed 10 "$f"; done
for f in "$root"/content/maps/**/*.tsj; do seed 11 "$f"; done

parallel=()
if [ -n "${FUZZ_JOBS:-}" ]; then parallel=(-jobs="$FUZZ_JOBS" -workers="$FUZZ_JOBS"); fi

# The real content folder must be left alone: the target writes only into a folder of its own.
CONTENT_DIR="$root/content" ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" "$out/content_fuzz" "$corpus" \
    -max_total_time="$seconds" -malloc_limit_mb=512 -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
    -artifact_prefix="$out/artifacts/" -print_final_stats=1 "${parallel[@]}"
