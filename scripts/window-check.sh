#!/usr/bin/env bash
# Plays level 2 in a real window on a virtual display and holds D on the keyboard: the hero must
# run right. Needs Xvfb and xdotool (Debian: xvfb, xauth, xdotool); `--install` installs them when
# missing, otherwise their absence skips the check (exit 77).
# Usage: scripts/window-check.sh [--install] PLATFORMER_BINARY
set -euo pipefail
# shellcheck source=scripts/window-common.sh
source "$(dirname "$0")/window-common.sh"

install=0
if [ "${1:-}" = "--install" ]; then
  install=1
  shift
fi
game=${1:?usage: window-check.sh [--install] PLATFORMER_BINARY}

window_need_tools "window check" "$install" "xvfb-run or xdotool" "xvfb xauth xdotool" xvfb-run xdotool

window_on_virtual_display "$0" "$game"

# On the virtual display: start the game, wait for its window, hold D for a second and a half.
window_scratch
# The display's own libraries (dbus, drivers) keep memory to the end: not this check's concern.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --scene scenes/Level2.scene.json --frames 240 --data-dir "$work" --screenshot "$work/window.png" \
  >"$work/out.txt" 2>&1 &
pid=$!
if ! window_wait 100; then
  kill "$pid" 2>/dev/null || true
  echo "window check failed: no window appeared"
  cat "$work/out.txt"
  exit 1
fi
sleep 0.3
xdotool keydown d
sleep 1.5
xdotool keyup d
status=0
wait "$pid" || status=$?

line=$(grep '^hero: ' "$work/out.txt" || true)
x=$(sed -n 's/^hero: x=\(-\{0,1\}[0-9.]*\) .*/\1/p' <<<"$line")
if [ "$status" -ne 0 ] || ! grep -q "^windowed run: scene 'Level2'" "$work/out.txt" || [ ! -s "$work/window.png" ] ||
  [ -z "$x" ] || ! awk -v x="$x" 'BEGIN { exit !(x > 40) }'; then
  echo "window check failed (exit $status):"
  cat "$work/out.txt"
  exit 1
fi
echo "window check: the keys moved the hero to x=$x in a window"
