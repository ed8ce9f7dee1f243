#!/usr/bin/env bash
# Runs the game binary on a few of the worst inputs a damaged or hostile install can hold and checks
# that each ends with exit 1 and a message naming the fault: never a signal, a hang or a silent 0.
# Then checks that the tour leaves a player's data folder alone and that a FIFO named like a save
# cannot stall the game.
#   scripts/hostile-inputs.sh BINARY
set -uo pipefail

bin="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# content folder with one bad file; NAME FILE TEXT ("/" makes a folder)
content() {
    local dir="$work/$1"
    mkdir -p "$dir/scenes"
    echo '{"scenes": [{"index": 0, "path": "scenes/A.scene.json"}]}' >"$dir/project.json"
    echo '{"objects": [{"name": "A"}]}' >"$dir/scenes/A.scene.json"
    shift
    while [ $# -ge 2 ]; do
        mkdir -p "$(dirname "$dir/$1")"
        rm -rf "${dir:?}/$1"
        if [ "$2" = "/" ]; then mkdir -p "$dir/$1"; else printf '%s' "$2" >"$dir/$1"; fi
        shift 2
    done
    echo "$dir"
}

# expect NAME WORDS ARGS...: exit 1 and WORDS in the message
expect() {
    local name="$1" words="$2"
    shift 2
    local output rc
    output="$(timeout 60 "$bin" "$@" 2>&1)"
    rc=$?
    if [ "$rc" -ne 1 ] || ! grep -qF -- "$words" <<<"$output"; then
        echo "FAIL $name: exit $rc (want 1 with \"$words\"): $(tail -c 300 <<<"$output")"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(tail -n 1 <<<"$output" | cut -c1-160)"
    fi
}

# A PNG header claiming 65535 x 65535 pixels.
printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xff\xff\0\0\xff\xff\x08\x06\0\0\0\0\0\0\0' >"$work/huge.png"
scene() { echo "{\"objects\": [{\"name\": \"A\", \"components\": [$1]}]}"; }
head -c 3000 "$root/content/audio/music/death.ogg" >"$work/cut.ogg"

expect sceneIsAFolder "not a regular file" --headless --frames 1 --scene scenes
c="$(content projectFolder project.json /)"
expect projectIsAFolder "not a regular file" --headless --frames 1 --content "$c"
expect missingContent "content folder '/nonexistent' not found" --headless --frames 1 --content /nonexistent
c="$(content beyondDouble scenes/A.scene.json '{"objects": [{"position": [1e400, 0]}]}')"
expect numberBeyondDouble "number overflow" --headless --frames 1 --content "$c"
c="$(content projectBeyondDouble project.json '{"fixedTimestep": 1e400}')"
expect projectNumberBeyondDouble "number overflow" --headless --frames 1 --content "$c"
c="$(content hugeResolution project.json '{"referenceResolution": [100000, 100000]}')"
expect hugeResolution "1 to 8192 pixels" --headless --frames 1 --content "$c"
c="$(content prefabCycle scenes/A.scene.json '{"objects": [{"prefab": "p/A.prefab.json"}]}' \
    p/A.prefab.json '{"objects": [{"prefab": "p/B.prefab.json"}]}' p/B.prefab.json '{"objects": [{"prefab": "p/A.prefab.json"}]}')"
expect prefabCycle "prefab cycle" --headless --frames 1 --content "$c"
c="$(content controllerCycle scenes/A.scene.json "$(scene '{"type": "SpriteRenderer"}, {"type": "Animator", "fields": {"controller": "a/K.controller.json"}}')" \
    a/K.controller.json '{"states": [{"name": "S", "clip": "a/K.controller.json"}]}')"
expect controllerCycle "refers to itself" --headless --frames 1 --content "$c"
c="$(content renderTexture scenes/A.scene.json "$(scene '{"type": "Camera", "fields": {"targetTexture": "d/T.json"}}')" \
    d/T.json '{"type": "RenderTexture", "fields": {"width": -1}}')"
expect renderTextureWidth "1 to 8192 pixels" --headless --frames 1 --content "$c"
c="$(content hugePng scenes/A.scene.json "$(scene '{"type": "SpriteRenderer", "fields": {"sprite": "a.png"}}')")"
cp "$work/huge.png" "$c/a.png"
expect pngHeader "65535 x 65535" --headless --frames 1 --content "$c"
c="$(content cutOgg scenes/A.scene.json "$(scene '{"type": "AudioSource", "fields": {"clip": "a.ogg"}}')")"
cp "$work/cut.ogg" "$c/a.ogg"
expect truncatedOgg "cannot decode" --headless --frames 1 --content "$c"
expect replayIsAFolder "not a regular file" --replay "$work"
printf '{"version": "1", "frameDelta": 0.016, "frameCount": 1, "frames": []}' >"$work/text.replay.json"
expect replayVersionAsText "unsupported version" --replay "$work/text.replay.json"
printf '{"version": 1, "frameDelta": 0.016, "frameCount": 18446744073709551615, "frames": []}' >"$work/long.replay.json"
expect replayEndless "more than" --replay "$work/long.replay.json"
# Maps: a tileset path climbing out of the content folder, a tileset over a huge picture.
map() { echo "{\"type\": \"map\", \"width\": 1, \"height\": 1, \"tilewidth\": 16, \"tileheight\": 16, \"layers\": [], \"tilesets\": [{\"firstgid\": 1, \"source\": \"$1\"}]}"; }
c="$(content mapClimbsOut m/A.tmj "$(map ../../../etc/x.tsj)")"
expect mapTilesetOutside "outside the content folder" --headless --frames 1 --content "$c" --scene m/A.tmj
c="$(content mapHugeTiles m/A.tmj "$(map t.tsj)" m/t.tsj '{"tilewidth": 16, "tileheight": 16, "tilecount": 1, "columns": 1, "image": "../a.png"}')"
cp "$work/huge.png" "$c/a.png"
expect mapTilesetPngHeader "65535 x 65535" --headless --frames 1 --content "$c" --scene m/A.tmj

# The tour (a test drive) must not touch the folder the environment names for the player.
mkdir -p "$work/player"
echo "progress" >"$work/player/gameplay.data"
PLATFORMER_DATA_DIR="$work/player" timeout 120 "$bin" --headless --tour >/dev/null 2>&1
rc=$?
if [ "$rc" -ne 0 ] || [ "$(cat "$work/player/gameplay.data")" != "progress" ] || [ "$(ls "$work/player")" != "gameplay.data" ]; then
    echo "FAIL tourKeepsOffThePlayersFolder: exit $rc, folder: $(ls "$work/player" | tr '\n' ' ')"
    failures=$((failures + 1))
else
    echo "ok   tourKeepsOffThePlayersFolder"
fi

# A FIFO named like a save is set aside, never waited on.
mkdir -p "$work/fifo"
mkfifo "$work/fifo/gameplay.data"
timeout 120 "$bin" --headless --tour --data-dir "$work/fifo" >/dev/null 2>&1
rc=$?
if [ "$rc" -ne 0 ] || [ ! -p "$work/fifo/gameplay.data.bad" ] || [ ! -f "$work/fifo/gameplay.data" ]; then
    echo "FAIL fifoSave: exit $rc, folder: $(ls "$work/fifo" | tr '\n' ' ')"
    failures=$((failures + 1))
else
    echo "ok   fifoSave"
fi

[ "$failures" -eq 0 ] || { echo "$failures hostile input(s) mishandled"; exit 1; }
