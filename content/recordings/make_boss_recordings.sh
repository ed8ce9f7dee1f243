#!/bin/sh
# Writes the boss arenas' recordings by playing each fight with the bossbot tool (tools/bossbot):
# the keys it pressed replay the same fight exactly. Run from the repository root after building:
#   content/recordings/make_boss_recordings.sh [build/debug]
set -e
build=${1:-build/debug}
for level in 7 13 19; do
    "$build/bossbot" content "maps/Level$level.tmj" "content/recordings/Level$level.replay.json"
done
