#!/usr/bin/env bash
# Starts the real executable on a virtual X display as a user would meet it: the About window
# comes first, a click in it brings up the main window, and Ctrl+Q (File > Quit) ends the
# program with exit status 0. Exits 77, which ctest reports as skipped, when xvfb-run or
# xdotool is missing. A check command given after the executable runs, with the main window's
# X id added to its arguments, while the main window is up; its failure fails the test.
# Usage: tests/smoke_test.sh <path to the dolvane executable> [<check command>...]
set -uo pipefail
exe=${1:?usage: smoke_test.sh <dolvane executable> [<check command>...]}
check=("${@:2}")
source "$(dirname "$0")/support/program_windows.sh"
source "$(dirname "$0")/support/require_tools.sh"
require_tools xvfb-run xauth xdotool

if [ -z "${DOLVANE_SMOKE_DISPLAY:-}" ]; then
  exec env DOLVANE_SMOKE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# The real X11 platform, whatever the caller's environment asks for.
export QT_QPA_PLATFORM=xcb
"$exe" &
pid=$!

fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 1
}

# The first visible window of the program is the About window, 300 x 243.
about=$(about_window)
[ -n "$about" ] || fail "no window appeared"
geometry=$(xdotool getwindowgeometry "$about")
[[ $geometry == *"Geometry: 300x243"* ]] || fail "the first window is not the About window: $geometry"

# A click in an empty part of it hands over to the main window, 650 wide, titled Dolvane.
main=$(hand_over_to_main_window "$about")
[ -n "$main" ] || fail "the main window did not appear"
if ((${#check[@]})); then
  "${check[@]}" "$main" || fail "check failed: ${check[*]}"
fi

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+q
wait_for_exit "$pid" || fail "the program did not quit"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: About window, main window, quit with status 0"
