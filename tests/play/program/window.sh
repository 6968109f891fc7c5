# The game's own program in a real window, with a real mouse pointer and no sound device.
source tests/support/play.sh

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 640x360x24 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display"
export DISPLAY=:$number

SDL_AUDIODRIVER=none "$programs/vantorel" --size 640x360 --data-dir "$scratch/data" --verbose \
  2>"$scratch/log" &
game=$!

# until_logged TEXT [COMMAND...]: repeats the command until the game has logged the text.
until_logged() {
  local text=$1
  shift
  for _ in $(seq 100); do
    ! grep -q "$text" "$scratch/log" || return 0
    kill -0 "$game" || break
    "$@"
    sleep 0.5
  done
  fail "the game never logged '$text': $(cat "$scratch/log")"
}

until_logged "scene 'Menu'"
grep -qi "sound" "$scratch/log" || fail "nothing was said of the missing sound device"
refused "Another copy" drive --data-dir "$scratch/data" </dev/null

# Play, the first level's tile, and the garage's ride button.
click_through() {
  for point in "127 161" "125 180" "580 178"; do
    xdotool mousemove $point click 1 sleep 0.3
  done
}
until_logged "scene 'Loading'" click_through

kill "$game"
wait "$game" || fail "the game did not end cleanly: $(cat "$scratch/log")"
! grep "fault in" "$scratch/log" || fail "the engine counted a fault"
