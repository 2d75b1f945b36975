#!/usr/bin/env bash
# Starts the real program on a virtual X server in an empty folder, waits for its main window,
# chooses File > Exit from the keyboard as a user would, and checks that the program ended
# cleanly and took its report file with it.
#   smoke_test.sh PROGRAM
set -euo pipefail

if [ "${1:-}" != --on-display ]; then
  program=$(realpath "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME="$work/config"
  cd "$work"
  exec xvfb-run -a -s '-screen 0 800x600x24' bash "$0" --on-display "$program"
fi
program=$2

fail() { echo "smoke test: $*" >&2; exit 1; }

"$program" &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^\* Lumora 4\.2 \*$' | head -n 1) || fail "no main window appeared"
[ -f lumora.tmp ] || fail "the report file lumora.tmp was not made at start-up"

# Without a window manager the keyboard goes where the pointer is.
xdotool mousemove 200 200
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$window" key alt+f
  sleep 0.5
  xdotool key x
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  fail "File > Exit did not end the program"
fi
wait "$pid" || fail "the program ended with status $?"
[ ! -e lumora.tmp ] || fail "lumora.tmp was left behind"
echo "smoke test: the main window opened and File > Exit ended the program cleanly"
