#!/usr/bin/env bash
# The X display goes away under the running program, as when the session ends or an ssh -X
# connection drops, while a message box is open: the platform ends the process with exit
# status 1, and the program must leave that way, not with a crash. Exits 77, which ctest
# reports as skipped, when Xvfb or xdotool is missing.
# Usage: tests/display_lost_test.sh <path to the dolvane executable>
set -uo pipefail
exe=${1:?usage: display_lost_test.sh <dolvane executable>}
source "$(dirname "$0")/support/program_windows.sh"
source "$(dirname "$0")/support/require_tools.sh"
require_tools Xvfb xdotool

work=$(mktemp -d)
pid=
# The server picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!

cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb

# A core file would only fill the disk; the exit status tells the crash apart all the same.
ulimit -c 0
"$exe" >"$work/program.log" 2>&1 &
pid=$!

about=$(about_window)
[ -n "$about" ] || fail "no window appeared"
main=$(hand_over_to_main_window "$about")
[ -n "$main" ] || fail "the main window did not appear"

# Calculate with empty fields opens a message box. The button lies at (535, 155) of the
# window's 500 units tall content area, 80 x 20, below the menu bar.
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu_bar=$((height - 500))
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 575 $((menu_bar + 165)) click 1
box=
for _ in $(seq 100); do
  for window in $(xdotool search --onlyvisible --classname dolvane 2>/dev/null); do
    [ "$window" != "$main" ] && box=$window
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "Calculate opened no message box"

kill "$xvfb"
wait_for_exit "$pid" || fail "the program went on without its display"
wait "$pid"
status=$?
pid=
[ "$status" -gt 128 ] && fail "the program ended by signal $((status - 128)) (status $status)"
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
echo "PASS: the display went away under a message box; the program exited with status 1"
