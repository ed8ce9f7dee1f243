#!/usr/bin/env bash
# Opens and re-saves every map under content/maps with the map editor (Debian's tiled, installed
# when missing), headless, as <name>.reexport.tmj beside the map; the map tests check that each
# copy loads to the same scene as its map. A map the editor cannot open fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tiled
export QT_QPA_PLATFORM=offscreen
status=0
while IFS= read -r -d '' map; do
  dir=$(dirname "$map")
  name=$(basename "$map" .tmj)
  # The editor writes file properties relative to the folder it runs in: it runs beside the map.
  if ! output=$(cd "$dir" && tiled --export-map json "$name.tmj" "$name.reexport.tmj" 2>&1); then
    echo "the map editor cannot open $map:" >&2
    echo "$output" >&2
    status=1
  fi
done < <(find content/maps -name '*.tmj' ! -name '*.reexport.tmj' -print0 | sort -z)
exit "$status"
