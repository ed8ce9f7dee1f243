#!/bin/sh
# Records each map level's run along its own route (the map's "Route" layer) and writes
# content/recordings/<Level>.replay.json, the input the tour and the level tests replay.
# Re-run it after moving a section of a map or retuning the hero.
#   scripts/record-levels.sh [build/debug/platformer] [Level2 Level3 ...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/debug/platformer}
[ $# -gt 0 ] && shift
levels=${*:-$(python3 -c "
import json, os
for scene in json.load(open('$root/content/project.json'))['scenes']:
    path = scene['path']
    if path.endswith('.tmj') and os.path.basename(path)[:-4] != '':
        layers = json.load(open('$root/content/' + path))['layers']
        if any(l.get('name') == 'Route' for l in layers):
            print(os.path.basename(path)[:-4])
")}
for level in $levels; do
  "$game" --scene "maps/$level.tmj" --record-route "$root/content/recordings/$level.replay.json"
done
