# The game's own level server tells the player of levels that it could not read or open.
source tests/support/play.sh

# Rubbish, and an empty file, are kept aside; a strip says so, once.
for damaged in "$(seq 1000)" ""; do
  rm -rf "$scratch/damaged" && mkdir -p "$scratch/damaged/levels"
  printf %s "$damaged" >"$scratch/damaged/levels/levels.db"
  drive --data-dir "$scratch/damaged" <<<$'await Menu\nexpect visible "Unreadable levels notice" 1
wait 12\nexpect exists "Unreadable levels notice" 0'
  [ -e "$scratch/damaged/levels/levels.db.unreadable-1" ] || fail "the damaged levels were not kept"
  drive --data-dir "$scratch/damaged" <<<'expect exists "Unreadable levels notice" 0'
done

# Levels that cannot be opened at all (here a file stands where their folder goes) are left as
# they are, and every screen that would show them says why they are missing.
mkdir -p "$scratch/unopened" && echo "not a folder" >"$scratch/unopened/levels"
drive --data-dir "$scratch/unopened" <<'SCRIPT'
await Menu
expect visible "Unopened levels notice" 1
expect exists "Unreadable levels notice" 0
wait 2
tap UserlvlBtn
wait 1.5
expect text DataErrorText "The levels could not be opened"
tap backUserLevels
wait 1.5
tap DialyChallengeBtn
wait 1
tap DialychallengePlaylvlBtn
wait 1
expect visible errorPopup 1
expect texture errorPopup levels_unopened
SCRIPT
[ "$(cat "$scratch/unopened/levels")" = "not a folder" ] || fail "the unopened levels were changed"
