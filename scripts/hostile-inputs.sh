#!/usr/bin/env bash
# Runs the game binary on a few of the worst inputs a damaged or hostile install can hold and checks
# that each ends with exit 1 and a message naming the fault: never a signal, a hang or a silent 0.
# Then checks that the tour leaves a player's data folder alone and that a FIFO named like a save
# cannot stall the game. Those runs play the tour's first part, which saves as the whole tour does:
# the whole game is played by the tour's own tests.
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

# expect_exit CODE NAME WORDS ARGS...: exit CODE and WORDS in the message
expect_exit() {
    local want="$1" name="$2" words="$3"
    shift 3
    local output rc
    output="$(timeout 60 "$bin" "$@" 2>&1)"
    rc=$?
    if [ "$rc" -ne "$want" ] || ! grep -qF -- "$words" <<<"$output"; then
        echo "FAIL $name: exit $rc (want $want with \"$words\"): $(tail -c 300 <<<"$output")"
        failures=$((failures + 1))
    else
        echo "ok   $name: $(tail -n 1 <<<"$output" | cut -c1-160)"
    fi
}
# expect NAME WORDS ARGS...: exit 1 and WORDS in the message
expect() { expect_exit 1 "$@"; }

# check NAME CONDITION-COMMAND...: a row judged by a command of its own
check() {
    local name="$1"
    shift
    if "$@"; then
        echo "ok   $name"
    else
        echo "FAIL $name"
        failures=$((failures + 1))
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

# Round two: nesting past any depth, bounds, refused command lines.
c="$(content brainNesting scenes/A.scene.json "{\"objects\": [{\"name\": \"A\", \"brain\": {\"states\": [{\"name\": \"S\", \"transitions\": [{\"true\": $(head -c 100000 /dev/zero | tr '\0' '[')$(head -c 100000 /dev/zero | tr '\0' ']')}]}]}}]}")"
expect brainNesting "nested deeper than 128" --headless --frames 1 --content "$c"
c="$(content physicsScaleTiny project.json '{"physicsScale": 1e-30, "scenes": [{"index": 0, "path": "scenes/A.scene.json"}]}' \
    scenes/A.scene.json "$(scene '{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}')")"
expect physicsScaleTiny "1 to 1000" --headless --frames 1 --content "$c"
c="$(content colliderSize scenes/A.scene.json "$(scene '{"type": "BoxCollider2D", "fields": {"size": [0, 1]}}')")"
expect colliderSize "must be above 0" --headless --frames 1 --content "$c"
expect_exit 2 sceneEmpty "--scene needs a scene file" --headless --frames 1 --scene ""
expect prefabAsScene "a prefab, not a scene" --headless --frames 1 --scene prefabs/collectibles/Coin.prefab.json
expect missingScene "scenes/Nope.scene.json: file not found" --headless --frames 1 --scene scenes/Nope.scene.json
printf 'x' >"$work/a-file"
expect dataDirUnusable "No data folder" --headless --frames 1 --data-dir "$work/a-file/saves"
output="$(timeout 60 "$bin" --headless --frames 1 --data-dir "$work/a-file/saves" 2>&1)"
check "dataDirUnusableSaysItOnce ($(wc -l <<<"$output") lines)" \
    bash -c "[ $(wc -l <<<"$output") -eq 1 ] && grep -q 'No data folder' <<<'$output'"

# A save killed mid-write leaves its temporary: the next start clears it (its process is gone).
mkdir -p "$work/stale"
printf 'half' >"$work/stale/gameplay.data.tmp-2147483647-9"
timeout 60 "$bin" --headless --frames 1 --data-dir "$work/stale" >/dev/null 2>&1
check staleTemporarySwept test ! -e "$work/stale/gameplay.data.tmp-2147483647-9"

# A tour that could save nothing says so and fails.
mkdir -p "$work/full"
output="$( (trap '' XFSZ; ulimit -f 0; exec timeout 120 "$bin" --headless --tour-part act1 --data-dir "$work/full") 2>&1)"
rc=$?
check "tourOnAFullDisk (exit $rc: $(grep -F 'tour' <<<"$output" | tail -n 1 | cut -c1-120))" \
    bash -c "[ $rc -eq 1 ] && grep -qE 'not saved:.* gameplay[.]data' <<<'$(grep -F 'not saved' <<<"$output")'"

# Saves the tour wrote, met with the file handles nearly all taken: an open that fails for want of a
# handle says nothing about the file, so none is set aside as damaged (one read whole may be saved
# again, one that could not be read is kept as it is).
mkdir -p "$work/handles"
timeout 120 "$bin" --headless --tour-part act1 --data-dir "$work/handles" >/dev/null 2>&1
(ulimit -n 8; exec timeout 120 "$bin" --headless --tour-part act1 --data-dir "$work/handles") >/dev/null 2>&1
check "noFileHandlesKeepsTheSaves ($(ls "$work/handles" | tr '\n' ' '))" \
    bash -c "[ -f '$work/handles/gameplay.data' ] && [ -f '$work/handles/shop.data' ] && ! ls '$work/handles' | grep -q '\.bad'"

# The tour (a test drive) must not touch the folder the environment names for the player.
mkdir -p "$work/player"
echo "progress" >"$work/player/gameplay.data"
PLATFORMER_DATA_DIR="$work/player" timeout 120 "$bin" --headless --tour-part act1 >/dev/null 2>&1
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
timeout 120 "$bin" --headless --tour-part act1 --data-dir "$work/fifo" >/dev/null 2>&1
rc=$?
if [ "$rc" -ne 0 ] || [ ! -p "$work/fifo/gameplay.data.bad" ] || [ ! -f "$work/fifo/gameplay.data" ]; then
    echo "FAIL fifoSave: exit $rc, folder: $(ls "$work/fifo" | tr '\n' ' ')"
    failures=$((failures + 1))
else
    echo "ok   fifoSave"
fi

[ "$failures" -eq 0 ] || { echo "$failures hostile input(s) mishandled"; exit 1; }
