# Every scene of both games, and "Menu" in each of its forms, opens and runs without a fault.
# The track pieces' test keys are harmless everywhere.
source tests/support/play.sh

for game in main themed; do
  for scene in $("$programs/vantorel-drive" --game $game <<<'print scenes'); do
    drive --game $game <<<"load $scene"$'\nwait 3\npress Space\npress RightControl\nwait 2' || fail "$scene of $game"
  done
done
for menu in older single single-first; do
  drive --menu $menu <<<$'await Menu\nwait 5' || fail "the menu $menu"
done
