#!/usr/bin/env bash
# A save folder left to root by a run under sudo: the player's own run says that it cannot save,
# all through his play. Without root, a read-only file stands in for one that he does not own.
source tests/support/play.sh

data=$scratch/data
drive --data-dir "$data" <<<'store-int Cash 4800
await Menu'

as_player=()
if [ "$(id -u)" = 0 ]; then
  # Only the saved progress is his to lose here; the levels have their own test.
  chmod 755 "$scratch" && chmod 777 "$data" && chmod 666 "$data/lock" && chmod -R a+rwX "$data/levels"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
  chmod 444 "$data/progress.db"
fi

"${as_player[@]}" "$programs/vantorel-drive" --assets tests/assets --data-dir "$data" <<'SCRIPT'
await Menu
wait 2
expect exists "Unsaved notice" 0
tap GetCoins
wait 1.2
tap freeCoinsLike
tap freeCoinsLike
wait 2.1
expect text Earnedcash 5800
expect visible "Unsaved notice" 1
tap backStorePage
wait 1
tap PlaylvlBtn
wait 1.3
tap Level1
wait 1.2
tap upgradePlay
await LEVEL1
wait 3
expect visible "Unsaved notice" 1
SCRIPT
