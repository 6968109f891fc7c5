# A bike at a standstill stays where it stands, whatever is held: leaning forward once pushed it
# backwards at a steady creep, to the start barrier, and the brake sent one that crept back a
# centimetre rolling forward at 0.4 m/s. Half a metre in 30 s is the most it may go.
source tests/support/play.sh

# Every set of the riding keys without the throttle.
unthrottled=(brake back forward "brake back" "brake forward" "back forward" "brake back forward")

held_still() { printf 'hold %s\nwait 30\nexpect pos body %s * *\n' "$1" "$2"; }

script() {
  printf 'load LEVEL1\ntap Skip\nwait 3\n'
  for keys in forward brake "brake forward" "brake back" back "back forward"; do
    held_still "$keys" -0.5..0.5
  done
  # From a standstill after a first lean forward, and from the start of every level.
  printf 'hold\nwait 1\n'
  held_still forward -0.5..0.5
  for level in $(seq 2 13); do
    printf 'load LEVEL%s\ntap Skip\nwait 3\n' "$level"
    held_still forward -0.5..0.5
  done
  # And after a fall, from the fail box's Try again.
  printf 'load LEVEL1\ntap Skip\nhold back throttle\nwait 6\nexpect crashed 1\nhold\nwait 3\n'
  printf 'tap LevelReplay\nwait 3\n'
  held_still forward -0.5..0.5
  # On a slope, from where throttle and brake stall the bike on a climb, no set of keys without
  # the throttle carries it up: lean back once pushed a bike that rolled back so hard that it
  # climbed 2.6 m in 30 s. Rolling back down the slope is allowed; half a metre up is the most.
  for stall in "11 41.96" "13 51.96"; do
    read -r level highest <<<"$stall"
    for keys in "${unthrottled[@]}"; do
      printf 'hold\nload LEVEL%s\ntap Skip\nwait 0.5\nhold throttle brake\nwait 40\n' "$level"
      held_still "$keys" "0..$highest"
    done
  done
}

script | drive
