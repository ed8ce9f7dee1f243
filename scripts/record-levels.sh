#!/bin/sh
# Rewrites content/recordings/Level<N>.replay.json for every level of the build list: the tour
# plays the whole game, the route bot steering the hero along each map's "Route" layer and the boss
# fight bot fighting each arena, so each level is recorded in the state the levels before it leave
# (docs/levels.md, "Recording a level's run"). At each act's end the tour copies the saves to
# content/recordings/saves/after-act-<N>/, where the tour's per-act runs start from.
# Re-run it after moving a section of a map or retuning the hero.
#   scripts/record-levels.sh [path/to/platformer]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/debug/platformer}
"$game" --record-routes --content "$root/content" --write-act-saves "$root/content/recordings/saves"
