#!/bin/sh
# Tries each boss fight alone with the bossbot tool (tools/bossbot), writing its recording under
# /tmp. The committed recordings of the arenas come from the tour (scripts/record-levels.sh), so
# that each fight starts with what the levels before it leave the hero. Run from the repository root:
#   content/recordings/make_boss_recordings.sh [build/debug]
set -e
build=${1:-build/debug}
for level in 7 13 19; do
    "$build/bossbot" content "maps/Level$level.tmj" "/tmp/Level$level.alone.replay.json"
done
