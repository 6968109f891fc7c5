#!/usr/bin/env bash
# By taps alone: free coins buy a helmet, the rider wears it, and a restart loses nothing.
source tests/support/play.sh

drive --data-dir "$scratch/data" <<'SCRIPT'
await Menu
wait 2
tap GetCoins
wait 1.2
tap freeCoinsLike
tap freeCoinsLike
expect visible Buylike 0
wait 2.1
expect text Earnedcash 1000
tap backStorePage
wait 1
tap PlaylvlBtn
wait 1.3
tap Level1
wait 1.2
tap chooseHelmet
wait 1
tap Helmet2
tap Buy
expect stored Cash 800
tap upgradePlay
await LEVEL1
expect texture Helmetobj helmet2
ride
await NewLevelComplete
wait 8
tap Next
await Menu
wait 2
expect visible Level1 1
expect visible PlaylvlBtn 0
SCRIPT

drive --data-dir "$scratch/data" <<'SCRIPT'
await Menu
expect stored Cash 801..99999
expect stored 100000000asasas 110000000
SCRIPT
