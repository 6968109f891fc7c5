# Sourced by the shell scripts of tests/play, which run in the project's root with the build folder
# as their argument. Gives them $programs, a $scratch folder that goes at the end, and these helpers.
set -euo pipefail

programs=${1:-build}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

drive() { "$programs/vantorel-drive" --assets tests/assets "$@"; }

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refused PATTERN COMMAND...: the command must fail cleanly, with a message that matches.
refused() {
  local pattern=$1 message status=0
  shift
  message=$("$@" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "$* ended with status $status: $message"
  grep -q -- "$pattern" <<<"$message" || fail "$* said: $message"
}
