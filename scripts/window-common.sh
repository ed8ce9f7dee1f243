# shellcheck shell=bash
# Shared set-up of the window checks, sourced by them (not run on its own): the tools they need,
# the virtual display they run on, their scratch folder and the wait for the game's window.

# window_need_tools NAME INSTALL MISSING PACKAGES TOOL...: when a TOOL is missing, installs the
# Debian PACKAGES if INSTALL is 1, else skips the check (exit 77) naming the MISSING tools. INSTALL
# is 0 when the check offers --install and it was not given, empty when the check offers none.
window_need_tools() {
  local name=$1 install=$2 missing=$3 packages=$4 tool
  shift 4
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    if [ "$install" = 1 ]; then
      # shellcheck disable=SC2086 # one word per package
      "$(dirname "${BASH_SOURCE[0]}")/install-deps.sh" $packages
      return
    fi
    if [ "$install" = 0 ]; then
      echo "$name skipped: no $missing (run with --install to install them)"
    else
      echo "$name skipped: no $missing"
    fi
    exit 77
  done
}

# window_on_virtual_display SCRIPT ARG...: runs SCRIPT again on a fresh virtual display, unless
# this already is that run.
window_on_virtual_display() {
  if [ "${WINDOW_CHECK_INNER:-}" != 1 ]; then
    export WINDOW_CHECK_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
  fi
}

# window_scratch: a scratch folder in $work, removed on exit.
window_scratch() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# window_wait TRIES: waits up to TRIES tenths of a second for a window, sets $window to it and
# focuses it; fails when none appeared.
window_wait() {
  window=
  for _ in $(seq 1 "$1"); do
    window=$(xdotool search --name . 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || return 1
  xdotool windowfocus "$window" 2>/dev/null || true
}
