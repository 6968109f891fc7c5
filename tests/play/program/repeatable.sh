# The same script and seed give the same run, bit for bit, a crash and its rag doll included.
source tests/support/play.sh

play() {
  drive --seed 5 <<'SCRIPT'
load LEVEL1
tap Skip
hold throttle
wait 6
print pos body
hold throttle back
wait 6
print pos body
print angles Hips
monkey 30
print scene
print stored Cash
SCRIPT
}
first=$(play)
[ "$first" = "$(play)" ] || fail "two runs differ"
[ "$(sed -n 1p <<<"$first")" != "$(sed -n 2p <<<"$first")" ] || fail "the bike did not move"
