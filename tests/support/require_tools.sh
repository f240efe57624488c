# Sourced by the tests that run programs on a virtual X display: ends the test with status 77,
# which ctest reports as skipped (and tools/test then fails), unless every tool named is
# installed. tools/deps test installs them all.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing; tools/deps test installs it."
      exit 77
    fi
  done
}
