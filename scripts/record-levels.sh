#!/bin/sh
# Rewrites content/recordings/Level<N>.replay.json for every map level of the build list: the tour
# plays act by act, the route bot steering the hero along each map's "Route" layer, so each level is
# recorded in the state the levels before it leave (docs/levels.md, "Recording a level's run").
# Re-run it after moving a section of a map or retuning the hero.
#   scripts/record-levels.sh [path/to/platformer]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/debug/platformer}
"$game" --record-routes --content "$root/content"
