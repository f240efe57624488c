# The steps of the tests that drive the real executable on a virtual X display with xdotool,
# sourced by them.

# Prints the id of the program's first visible window, the About window, once it is shown
# (within 20 s); nothing if none appears.
about_window() {
  timeout 20 xdotool search --sync --onlyvisible --classname dolvane | head -n 1
}

# Clicks an empty part of the About window, which hands over to the main window, and prints
# the main window's id once it is shown (650 wide, titled Dolvane); nothing if it is not.
hand_over_to_main_window() {
  local about=$1 main= window
  xdotool mousemove --window "$about" 20 150 click 1
  for _ in $(seq 200); do
    for window in $(xdotool search --onlyvisible --name '^Dolvane$' 2>/dev/null); do
      [[ $(xdotool getwindowgeometry "$window") == *"Geometry: 650x"* ]] && main=$window
    done
    [ -n "$main" ] && break
    sleep 0.1
  done
  echo "$main"
}

# Waits up to 10 s for the process to end; fails if it is still running then.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$1" 2>/dev/null
}
