#!/usr/bin/env bash
# An offer is paid exactly once, however the two seconds before its payment are cut short.
source tests/support/play.sh

open_store=$'wait 2\ntap GetCoins\nwait 1.2'

drive --data-dir "$scratch/data" <<SCRIPT
await Menu
$open_store
tap freeCoinsLike
load Menu
expect stored Cash 1000
$open_store
expect visible Buylike 0
tap freeCoinsLike
tap freeCoinsDownload
SCRIPT

# The second line is what a crash within the two seconds leaves behind.
drive --data-dir "$scratch/data" <<SCRIPT
expect stored Cash 3500
store-int CoinsOwed 1000
await Menu
expect text Earnedcash 4500
load Menu
wait 2.5
expect stored Cash 4500
SCRIPT
