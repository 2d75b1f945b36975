#!/usr/bin/env bash
# Starts the real program on a virtual X server in an empty folder and works it from the keyboard
# as a user would: Model > the first model, OK in its dialog, Run, then File > Exit, answering No
# to the save question. Checks that the run wrote its report and that the program ended cleanly
# and took its report file with it.
#   smoke_test.sh PROGRAM
set -euo pipefail

if [ "${1:-}" != --on-display ]; then
  program=$(realpath "$1")
  self=$(realpath "$0")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME="$work/config"
  cd "$work"
  exec xvfb-run -a -s '-screen 0 800x600x24' bash "$self" --on-display "$program"
fi
program=$2

fail() { echo "smoke test: $*" >&2; exit 1; }
# window_named NAME: the id of the first window with exactly that title, waiting up to 10 s.
window_named() { timeout 10 xdotool search --sync --name "^$1\$" | head -n 1; }
# keys WINDOW KEY...: types the keys into the window.
keys() { local window=$1; shift; xdotool windowfocus --sync "$window" key --delay 100 "$@"; }

"$program" &
pid=$!
main=$(window_named '\* Lumora 4\.2 \*') || fail "no main window appeared"
[ -f lumora.tmp ] || fail "the report file lumora.tmp was not made at start-up"
# Without a window manager the keyboard goes where the pointer is.
xdotool mousemove 200 200

keys "$main" alt+m Return
dialog=$(window_named 'Data Entry for Single Mie-Size Case') || fail "Model > first item opened no dialog"
keys "$dialog" Return
keys "$main" alt+r
for _ in $(seq 1 50); do
  grep -q "Q(ext)" lumora.tmp && break
  sleep 0.1
done
grep -q "Q(ext)" lumora.tmp || fail "Run wrote no report"

keys "$main" alt+f x
question=$(window_named 'Data have changed!') || fail "Exit did not ask to save the unsaved run"
keys "$question" n
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  fail "File > Exit did not end the program"
fi
wait "$pid" || fail "the program ended with status $?"
[ ! -e lumora.tmp ] || fail "lumora.tmp was left behind"
echo "smoke test: a model ran from the menus, and File > Exit ended the program cleanly"
