#!/usr/bin/env bash
# Plays level 2 in a real window on a virtual display with the touch controls chosen, and holds
# the mouse on the on-screen stick, pulled right: the mouse stands in for a finger, so the hero
# must run right. Needs Xvfb and xdotool like scripts/window-check.sh (exit 77 skips without them).
# Usage: scripts/window-touch-check.sh PLATFORMER_BINARY (the savefile tool sits beside it)
set -euo pipefail
# shellcheck source=scripts/window-common.sh
source "$(dirname "$0")/window-common.sh"

game=${1:?usage: window-touch-check.sh PLATFORMER_BINARY}
savefile="$(dirname "$game")/savefile"
window_need_tools "window touch check" "" "xvfb-run or xdotool" "" xvfb-run xdotool
window_on_virtual_display "$0" "$game"

window_scratch
# The controls record of a player who chose touch and the fixed stick, with the default layout.
cat >"$work/controls.txt" <<'RECORD'
class ControlOptionsData
controlsType=mobile
joystickType=fixed
fixedJoystickPosition={-131,52,0}
jumpButtonPosition={-131,52,0}
attackButtonPosition={-184,70,0}
dashButtonPosition={-157,149,0}
swapWeaponButtonPosition={-75,125,0}
skipTextButtonPosition={-283,42,0}
switchButtonPosition={-283,42,0}
dPadUpButtonPosition={0,40,0}
dPadDownButtonPosition={0,-40,0}
dPadLeftButtonPosition={-42,0,0}
dPadRightButtonPosition={42,0,0}
dPadLeftScale=0.7
dPadRightScale=0.7
attackButtonScale=0.8
jumpButtonScale=0.9
dashButtonScale=0.7
swapWeaponButtonScale=0.7
skipTextButtonScale=0.7
switchButtonScale=0.7
RECORD
"$savefile" write "$work/controls.txt" "$work/controls.data" >/dev/null

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --scene scenes/Level2.scene.json --frames 240 --data-dir "$work" >"$work/out.txt" 2>&1 &
pid=$!
if ! window_wait 100; then
  kill "$pid" 2>/dev/null || true
  echo "window touch check failed: no window appeared"
  cat "$work/out.txt"
  exit 1
fi
sleep 1 # until the level has loaded and laid its controls out
# The stick's centre in the window: the HUD's canvas unit (133, 52) from the bottom left,
# over the window's own size (the picture is scaled to it).
read -r width height < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd' ')
sx=$(awk -v w="$width" 'BEGIN { printf "%d", w * 133 / 640 }')
sy=$(awk -v h="$height" 'BEGIN { printf "%d", h - h * 52 / 360 }')
pull=$(awk -v h="$height" 'BEGIN { printf "%d", h * 50 / 360 }')
xdotool mousemove --window "$window" "$sx" "$sy" mousedown 1
sleep 0.1
xdotool mousemove --window "$window" $((sx + pull)) "$sy"
sleep 1.5
xdotool mouseup 1
status=0
wait "$pid" || status=$?

line=$(grep '^hero: ' "$work/out.txt" || true)
x=$(sed -n 's/^hero: x=\(-\{0,1\}[0-9.]*\) .*/\1/p' <<<"$line")
if [ "$status" -ne 0 ] || [ -z "$x" ] || ! awk -v x="$x" 'BEGIN { exit !(x > 40) }'; then
  echo "window touch check failed (exit $status):"
  cat "$work/out.txt"
  exit 1
fi
echo "window touch check: the mouse on the stick moved the hero to x=$x in a window"
