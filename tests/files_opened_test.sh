#!/usr/bin/env bash
# Installs Dolvane into a scratch prefix and uses the installed program as the smoke test does
# (About window, main window, quit) under strace, then checks that of all it installed under
# share/ it opened its two pictures and nothing else: the desktop entry, the metainfo and the
# icons are for the desktop, and the program carries its id and window icon itself.
# Exits 77, which ctest reports as skipped, when a tool it needs is missing.
# Usage: tests/files_opened_test.sh <build folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: files_opened_test.sh <build folder>}

source "$here/support/require_tools.sh"
require_tools strace xvfb-run xauth xdotool

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$(realpath "$scratch")/prefix
log=$scratch/opened.log
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

# The smoke test starts the program by this name; every thread is traced.
cat >"$scratch/traced_dolvane" <<TRACED
#!/bin/sh
exec strace -f -qq -e trace=open,openat,openat2 -o "$log" "$prefix/bin/dolvane" "\$@"
TRACED
chmod +x "$scratch/traced_dolvane"
"$here/smoke_test.sh" "$scratch/traced_dolvane" || fail "the traced program did not run through"

# Every path the program tried to open, found or not, with "bin/../share" and the like
# resolved.
opened=$(sed -n 's/^[0-9]* *open[a-z0-9]*([^"]*"\([^"]*\)".*/\1/p' "$log" | sort -u |
  while read -r path; do realpath -m -s -- "$path"; done | sort -u)
under_share=$(grep "^$prefix/share/" <<<"$opened")
expected=$(printf '%s\n' "$prefix/share/dolvane/D2.png" "$prefix/share/dolvane/Fallowen1.png")
[ "$under_share" = "$expected" ] ||
  fail "the program opened under share/ (expected its two pictures only):
$under_share"
echo "PASS: of its installed files under share/ the program opened only its two pictures"
