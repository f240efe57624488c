#!/usr/bin/env bash
# Runs a test program on a virtual X display under the openbox window manager, for what only a
# window manager shows: minimised windows, frames around windows. Exits 77, which ctest reports
# as skipped, when xvfb-run or openbox is missing.
# Usage: tests/window_manager_test.sh <test program> [its arguments]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: window_manager_test.sh <test program> [arguments]" >&2; exit 2; }

source "$(dirname "$0")/support/require_tools.sh"
require_tools xvfb-run xauth openbox

if [ -z "${DOLVANE_WM_DISPLAY:-}" ]; then
  exec env DOLVANE_WM_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# openbox runs its start-up command once it manages the screen.
ready=$(mktemp -d)
openbox --sm-disable --startup "touch $ready/managing" >"$ready/log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  [ -e "$ready/managing" ] && break
  sleep 0.05
done
if [ ! -e "$ready/managing" ]; then
  echo "FAIL: openbox did not start" >&2
  cat "$ready/log" >&2
  kill "$wm" 2>/dev/null
  rm -rf "$ready"
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$ready"
exit "$status"
