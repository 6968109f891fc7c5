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

# start_server [OPTION...]: runs a level server at $server (HOST:PORT). After stop_server it comes
# back at the same address, with the same levels.
start_server() {
  local line
  rm -f "$scratch/listening" && mkfifo "$scratch/listening"
  "$programs/vantorel-server" --listen "${server:-127.0.0.1:0}" --data-dir "$scratch/levels" "$@" \
    >"$scratch/listening" &
  server_process=$!
  read -r line <"$scratch/listening" || fail "the server did not start"
  server=${line##*http://}
}

stop_server() {
  kill "$server_process"
  wait "$server_process" || fail "the server did not end cleanly"
}
