#!/usr/bin/env bash
# From the menu to the second level by taps alone, and what is left of it after a restart.
source tests/support/play.sh

play() { drive --game themed --data-dir "$scratch/data"; }

time=$(play <<'SCRIPT'
await Menu
expect visible PLAY 0
tap 640 400  # cuts the flight short
wait 1.6
tap BIKES
wait 1.1
expect visible PREV_ITEM 0
tap NEXT_ITEM
wait 1.6
expect text Cost 5000
expect visible SELECT 0
tap "BUY BOTTON"
expect text Coins 2495000
expect visible Chosen 0
tap SELECT
expect visible Chosen 1
tap HOME
await Menu
wait 6.6
tap CHARACTER
await CharacterSelection
tap NEXT_ITEM
wait 1.6
tap NEXT_ITEM
wait 1.6
tap "BUY BOTTON"
expect stored TotalCoins 2485000  # the menu filled the purse again
tap SELECT
tap HOME
await Menu
wait 6.6
tap PLAY
await ThemeSelection 1
tap THEME
wait 1.3
tap Level2  # locked
expect scene LevelSelection
tap Level1
await Theme1_Level1 2.5
expect exists Bike2 1
expect exists Character3 1
ride
await LevelComplete
wait 1.5
print text YourTime
tap "NEXT LEVEL"
await Theme1_Level2 2.5
SCRIPT
)

play <<SCRIPT
await Menu
expect stored UnlockedBikes 1_1_0_0_0_0_
expect stored UnlockedCharacters 1_0_1_0_0_0_
expect stored BestTime $((10#${time#0:}))_0_0_0_0_0_0_0_0_0_0_0_0_0_0_
load LevelSelection
wait 1.3
expect visible Lock2 0
expect visible Lock3 1
tap Level2
await Theme1_Level2 2.5
SCRIPT
