#!/usr/bin/env bash
# Sets the game's save codec beside the .NET binary serializer on Mono, record by record, both ways:
# each side reads and writes the same fixture bytes many times from memory. Run by a maintainer when
# the codec changes, not by CI (it installs Mono). Needs a release build with the benchmarks.
#   scripts/compare-save-codec.sh [build dir, default build/release]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
peer_dir=${SAVE_PEER_DIR:-$root/../shared/tools/save-file-peer}
fixtures=${SAVE_FIXTURES_DIR:-$root/../shared/fixtures/save-files}
rounds=${ROUNDS:-20000}

if ! command -v mono >/dev/null || ! command -v mcs >/dev/null; then
    "$root/scripts/install-deps.sh" mono-mcs mono-runtime
fi
[ -x "$build/bench_SaveBench" ] || { echo "no $build/bench_SaveBench: build the release preset first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$peer_dir/GameRecords.cs" "$work/"
(cd "$work" && mcs -out:GameRecords.exe GameRecords.cs >/dev/null)

for stem in gameplay shop options controls sound; do
    mono "$work/GameRecords.exe" bench "$fixtures/$stem.data" "$rounds" | sed "s|^.*/\([a-z]*\)\.data|\1|"
done >"$work/peer.txt"
SAVE_FIXTURES_DIR=$fixtures "$build/bench_SaveBench" --benchmark_filter='^(Decode|Encode)/' \
    --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null >"$work/game.csv"

python3 - "$work/peer.txt" "$work/game.csv" <<'PY'
import csv, sys
peer = {}
for line in open(sys.argv[1]):
    stem, *fields = line.split()
    values = dict(field.split("=") for field in fields)
    peer[stem] = (float(values["read_us"]), float(values["write_us"]))
game = {}
scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}
rows = [row for row in csv.reader(open(sys.argv[2])) if row]
head = rows[0]
for row in rows[1:]:
    entry = dict(zip(head, row))
    way, stem = entry["name"].split("/")
    game[(way, stem)] = float(entry["real_time"]) * scale[entry["time_unit"]]
print(f"{'record':10} {'way':6} {'.NET us':>9} {'game us':>9} {'ratio':>7}")
worst = None
for stem, (read, write) in peer.items():
    for way, theirs in (("read", read), ("write", write)):
        ours = game[("Decode" if way == "read" else "Encode", stem)]
        ratio = theirs / ours
        worst = ratio if worst is None else min(worst, ratio)
        print(f"{stem:10} {way:6} {theirs:9.2f} {ours:9.2f} {ratio:6.1f}x")
print(f"lowest ratio: {worst:.1f}x")
PY
