# Both games open at once on one data folder, each finding the progress it saved before, when only
# one of them could run at a time, and keeping what the other saves while it runs. A second copy of
# either game is still kept out.
source tests/support/play.sh

main() { drive --data-dir "$scratch/data" "$@"; }
themed() { drive --game themed --data-dir "$scratch/data" "$@"; }

# hold GAME: starts that game in the background, reading its script from descriptor 4 as it comes,
# and waits until its start-up is through.
hold() {
  local line
  rm -f "$scratch/script" "$scratch/answers"
  mkfifo "$scratch/script" "$scratch/answers"
  "$1" <"$scratch/script" >"$scratch/answers" &
  held=$!
  exec 4>"$scratch/script" 5<"$scratch/answers"
  printf 'await Menu\nprint scene\n' >&4
  read -r -u 5 line || fail "$1 did not start"
  [ "$line" = Menu ] || fail "$1 said $line"
}
# release: ends the held game's script, and so the game, which must end cleanly.
release() {
  exec 4>&- 5<&-
  wait "$held" || fail "the held game did not end cleanly"
}

times() { echo "0_$1_0_0_0_0_0_0_0_0_0_0_0_0_0_"; }
main <<<'store-int Cash 1234'
themed <<<"store-text BestTime $(times 41)"

hold main
refused "Another copy" main </dev/null
themed <<<$'await Menu\nexpect stored Cash 1234\n'"expect stored BestTime $(times 41)
store-text BestTime $(times 40)"
printf 'store-int Cash 1300\n' >&4
release

hold themed
refused "Another copy" themed </dev/null
main <<<$'await Menu\nexpect stored Cash 1300\n'"expect stored BestTime $(times 40)
store-int Cash 1400"
printf 'store-text BestTime %s\n' "$(times 39)" >&4
release

main <<<$'expect stored Cash 1400\n'"expect stored BestTime $(times 39)"
