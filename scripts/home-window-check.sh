#!/usr/bin/env bash
# Opens the home scene in a real window on a virtual display and clicks through its menu as a
# player would: each screen's button and its back button, the game service's buttons, the shop, the
# codex, then PLAY, story mode, act 1, its first level and the intro's SKIP, which must lead into level 2. Each screen is checked by the
# colour under a point of the screen (captured with xwd), the service's views by the game's log.
# Needs Xvfb, xdotool and xwd (Debian: xvfb, xauth, xdotool, x11-apps); `--install` installs them
# when missing, otherwise their absence skips the check (exit 77).
# Usage: scripts/home-window-check.sh [--install] PLATFORMER_BINARY
set -euo pipefail
# shellcheck source=scripts/window-common.sh
source "$(dirname "$0")/window-common.sh"

install=0
if [ "${1:-}" = "--install" ]; then
  install=1
  shift
fi
game=${1:?usage: home-window-check.sh [--install] PLATFORMER_BINARY}

window_need_tools "home window check" "$install" "xvfb-run, xdotool or xwd" "xvfb xauth xdotool x11-apps" \
  xvfb-run xdotool xwd

window_on_virtual_display "$0" "$game"

window_scratch
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --scene scenes/Home.scene.json --frames 3300 --data-dir "$work" --screenshot "$work/end.png" \
  >"$work/out.txt" 2>&1 &
pid=$!
fail() {
  kill "$pid" 2>/dev/null || true
  echo "home window check failed: $1"
  cat "$work/out.txt"
  exit 1
}
window_wait 300 || fail "no window appeared" # a loaded machine may take a while to open it
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
# The menu's canvas is 360 units tall whatever the window, centred.
to_px() { # canvas x y from the centre (y up), or from an edge with a leading l/r for x
  python3 - "$WIDTH" "$HEIGHT" "$1" "$2" <<'PY'
import sys
w, h, x, y = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
s = h / 360.0
if x.startswith("l"):
    px = float(x[1:]) * s
elif x.startswith("r"):
    px = w - float(x[1:]) * s
else:
    px = w / 2 + float(x) * s
print(int(px), int(h / 2 - y * s))
PY
}
click() { # canvas position
  read -r px py < <(to_px "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" click 1
}
# The colour under a canvas point of the window, as "r g b".
colour() {
  read -r px py < <(to_px "$1" "$2")
  xwd -id "$window" -silent >"$work/shot.xwd"
  python3 - "$work/shot.xwd" "$px" "$py" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
x, y = int(sys.argv[2]), int(sys.argv[3])
h = struct.unpack(">25I", data[:100])
header_size, byte_order, bpp, bytes_per_line, ncolors = h[0], h[7], h[11], h[12], h[19]
masks = h[14:17]
offset = header_size + ncolors * 12 + y * bytes_per_line + x * (bpp // 8)
raw = data[offset:offset + bpp // 8]
pixel = int.from_bytes(raw, "little" if byte_order == 0 else "big")
def channel(mask):
    shift = (mask & -mask).bit_length() - 1
    return ((pixel & mask) >> shift) * 255 // (mask >> shift)
print(*(channel(m) for m in masks))
PY
}
expect() { # what, canvas x y, python test on r g b
  local what=$1 rgb
  rgb=$(colour "$2" "$3")
  python3 -c "import sys; r, g, b = map(int, sys.argv[1].split()); sys.exit(0 if ($4) else 1)" "$rgb" ||
    fail "$what (colour $rgb at $2,$3)"
  echo "home window check: $what"
}
navy_panel="r < 60 and g < 60 and 45 < b < 110 and b > r + 15"
not_panel="not ($navy_panel)"
gold="r > 180 and g > 110 and b < 90"

sleep 1.0
click 0 0 # a tap skips the start-up message
sleep 2.0
expect "the menu is up, PLAY shown" 0 -8 "$gold"
click l34 52
sleep 1.5
expect "updates open" 0 60 "$navy_panel"
click 0 -128
sleep 3.5
expect "back home from the updates" 0 60 "$not_panel"
click l34 -52
sleep 1.5
expect "the rating prompt open" 0 60 "$navy_panel"
click 0 -128
sleep 3.5
expect "back home from the rating prompt" 0 60 "$not_panel"
click l34 0
sleep 1.5
expect "the credits roll, their back button shown" l30 -136 "b > r + 40"
click l30 -150
sleep 3.5
expect "back home from the credits" 0 -8 "$gold"
click r34 0
click r34 -52
click -75 -62 # shop
sleep 1.5
expect "the shop open" 0 60 "$navy_panel"
click -280 -154
sleep 3.5
expect "back home from the shop" 0 -8 "$gold"
click 0 -104 # codex
sleep 1.5
expect "the codex open" 0 60 "$navy_panel"
click -280 -154
sleep 3.5
expect "back home from the codex" 0 -8 "$gold"
click 0 -8
sleep 1.2
expect "PLAY opens the mode choice" 0 -8 "not ($gold)"
click -88 -10 # story
sleep 1.2
click -170 0 # act 1
sleep 1.2
click -220 30 # its first level, which opens with the intro
sleep 3.5
expect "the first level starts the intro: the menu has gone" 0 -8 "not ($gold)"
click r62 152
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"
grep -q "^windowed run: scene 'Level2'" "$work/out.txt" || fail "SKIP did not lead into level 2"
grep -q "Local player's achievements" "$work/out.txt" || fail "the achievements button showed nothing"
grep -q "Local player's scores" "$work/out.txt" || fail "the leaderboards button showed nothing"
echo "home window check: every home button reached its screen or action, and SKIP led into the level"
