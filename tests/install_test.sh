#!/usr/bin/env bash
# Installs Dolvane into a scratch prefix with `cmake --install`, as a user or a package build
# does, and checks what a Linux desktop finds there: the executable and its pictures, the
# desktop entry, the icon in each size and the metainfo, each where the freedesktop
# conventions put it, valid, and naming the others correctly. Then it starts the installed
# program on a virtual display and checks, in its main window, that both pictures show, that
# the window carries the icon, and that its window class is the one the desktop entry names.
# Exits 77, which ctest reports as skipped, when a tool it needs is missing.
# Usage: tests/install_test.sh <build folder> <application id>
#   (tests/install_test.sh --window <prefix> <application id> <X window id> is its check of
#   the running program's main window, called back by smoke_test.sh)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The value of a key in the desktop entry.
entry_value() { sed -n "s/^$2=//p" "$1"; }

# Finds the picture file, drawn over the window's background, in the screenshot within the
# strip below the point (x, y) that is `slack` pixels high: the canvases' places count from
# the top of the window's content, which lies below the menu bar.
picture_shown() {
  local shot=$1 picture=$2 x=$3 y=$4 slack=$5 scratch=$6 background width height result score
  # The window's bottom left pixel is bare background.
  background=$(convert "$shot" -format "%[pixel:p{0,$(($(identify -format '%h' "$shot") - 1))}]" \
    info:)
  convert "$picture" -background "$background" -flatten "PNG24:$scratch/expected.png"
  width=$(identify -format '%w' "$picture")
  height=$(identify -format '%h' "$picture")
  convert "$shot" -crop "${width}x$((height + slack))+$x+$y" +repage "PNG24:$scratch/strip.png"
  # Prints "<absolute> (<normalised>) @ x,y" for the best place, or an error when none is close.
  result=$(compare -metric RMSE -subimage-search "$scratch/strip.png" "$scratch/expected.png" \
    null: 2>&1)
  score=$(sed -n 's/^[^(]*(\([^)]*\)).*/\1/p' <<<"$result")
  [ -n "$score" ] && awk -v score="$score" 'BEGIN { exit !(score + 0 < 0.01) }'
}

# The sizes of the icons in a window's _NET_WM_ICON, one "<width>x<height>" a line, sorted.
window_icon_sizes() {
  xprop -len 100000000 -id "$1" -f _NET_WM_ICON 32c _NET_WM_ICON |
    sed 's/^[^=]*= //' | tr ',' '\n' |
    awk 'BEGIN { next_at = 1 }
         NR == next_at { width = $1 + 0 }
         NR == next_at + 1 { print width "x" $1 + 0; next_at = NR + 1 + width * $1 }' | sort -n
}

check_window() {
  local prefix=$1 id=$2 window=$3 scratch shot shown=0 class wanted
  scratch=$(mktemp -d)
  trap "rm -rf '$scratch'" EXIT
  shot=$scratch/window.png
  # Painting may lag behind the window's appearance; look again for a while.
  for _ in $(seq 50); do
    import -window "$window" "$shot" 2>/dev/null &&
      picture_shown "$shot" "$prefix/share/dolvane/D2.png" 1 1 60 "$scratch" &&
      picture_shown "$shot" "$prefix/share/dolvane/Fallowen1.png" 305 155 60 "$scratch" &&
      { shown=1; break; }
    sleep 0.1
  done
  [ "$shown" = 1 ] || { cp "$shot" "$PWD/install_test_window.png" 2>/dev/null
    fail "the installed program does not show both pictures (see install_test_window.png)"; }

  [ "$(window_icon_sizes "$window" | tr '\n' ' ')" = "48x48 128x128 " ] ||
    fail "the window icon is not the installed icon: $(window_icon_sizes "$window" | tr '\n' ' ')"

  # The desktop ties a window to its entry on X11 by the window's class.
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
  wanted=$(entry_value "$prefix/share/applications/$id.desktop" StartupWMClass)
  [ -n "$class" ] && [ "$class" = "$wanted" ] ||
    fail "the window class \"$class\" is not the entry's StartupWMClass \"$wanted\""
  echo "PASS: the installed program shows its pictures and carries its icon and class"
}

if [ "${1:-}" = --window ]; then
  check_window "${@:2}"
  exit
fi

build=${1:?usage: install_test.sh <build folder> <application id>}
id=${2:?usage: install_test.sh <build folder> <application id>}

source "$(dirname "$0")/support/require_tools.sh"
require_tools desktop-file-validate appstreamcli identify convert compare import xprop xvfb-run xauth \
  xdotool

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

# Where the conventions put each file.
[ -x "$prefix/bin/dolvane" ] || fail "no executable bin/dolvane"
for file in share/dolvane/D2.png share/dolvane/Fallowen1.png share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 48 128 256; do
  icon=share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$prefix/$icon" ] || fail "$icon is not installed"
  [ "$(identify -format '%m %wx%h' "$prefix/$icon")" = "PNG ${size}x$size" ] ||
    fail "$icon is not a $size x $size PNG: $(identify -format '%m %wx%h' "$prefix/$icon")"
done

# Valid as the desktop's own tools read them; hints and remarks pass, warnings do not.
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
grep -E ': (error|warning):' <<<"$report" && fail "desktop-file-validate: $report"
# The project has no homepage, so the metainfo names none: that one warning is accepted by
# name, and AppStream 1.0 exits non-zero for it alone. Any other error or warning fails, as does
# the note of AppStream 1.0 that the developer is missing (0.16 does not know the tag).
homepage_missing='^W: [^ ]+ url-homepage-missing( |$)'
report=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
grep -E '^[EW]:|developer-info-missing' <<<"$report" | grep -Ev "$homepage_missing" &&
  fail "appstreamcli: $report"
[ "$status" -eq 0 ] || grep -qE "$homepage_missing" <<<"$report" || fail "appstreamcli: $report"

# Each names the others as installed: the entry its program and icon, the metainfo itself and
# its entry.
program=$(entry_value "$entry" Exec)
[ -x "$prefix/bin/$program" ] || fail "the entry's Exec=$program is no installed program"
icon_name=$(entry_value "$entry" Icon)
[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] ||
  fail "the entry's Icon=$icon_name is no installed icon"
component=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$component" = "$id" ] || fail "the metainfo's id \"$component\" is not its file's name"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] ||
  fail "the metainfo's launchable \"$launchable\" is no installed desktop entry"
echo "PASS: installed files in place, valid and consistent"

# The installed program, run from its prefix, through the same paths as the smoke test.
"$here/smoke_test.sh" "$prefix/bin/dolvane" "$here/install_test.sh" --window "$prefix" "$id"
