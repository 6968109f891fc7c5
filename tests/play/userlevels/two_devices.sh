# One device builds a level while the server is down and publishes it later; another rides it.
source tests/support/play.sh

device() { drive --server "$server" --data-dir "$scratch/$1"; }
to_user_levels=$'await Menu\nwait 2\ntap UserlvlBtn\nwait 1.5'
test_ride=$'tap 120 46\nride\nwait 5'

# Ten long girders from platform to platform; each pan moves the view on by 24 m.
lay_track() {
  for _ in {1..10}; do
    printf '%s\n' 'tap 100 668' 'drag TranslatingPlane 680 150' 'tap 640 580' 'drag 1000 500 490 500'
  done
}

start_server
stop_server
code=$(device builder <<SCRIPT
$to_user_levels
expect text DataErrorText "Data not available"
tap openCreatedLevels
wait 1.5
tap createlvlbtn
wait 1.5
tap iceTheme
tap 250Mts
type "Ada B"
tap enterNameSrart
wait 1
tap nobtn
await LevelEditor
wait 3
$(lay_track)
$test_ride
tap Fba_lvl
wait 1
expect visible errorPopup 1
tap neterrorokbtn
wait 1
expect visible PUBLISHLOADINGa_lvl 0
print stored createulevels
SCRIPT
)
[[ $code =~ ^[1-8]{6}$ ]] || fail "the level was kept under '$code'"

start_server
device builder <<SCRIPT
expect stored ${code}ispublished false
$to_user_levels
tap openCreatedLevels
wait 1.5
tap "Edit level"
await LevelEditor
wait 3
$test_ride
tap Fba_lvl
wait 3
expect text lvlcode $code
expect visible lvlcode 1
expect stored createulevels $code
expect stored ${code}ispublished true
tap craeteNewa_lvl
await Menu
SCRIPT

device rider <<SCRIPT
$to_user_levels
tap openDownloads
wait 1.5
type $code
tap Downloadlvlbtn
await LEVEL_USERS
expect exists IceTheme 1
ride
wait 5
expect stored Cash 2000
tap Nexta_lvl
$to_user_levels
expect text Code "LEVEL CODE: $code"
expect text Creator AdaB
expect text Plays "Plays: 1"
tap openDownloads
wait 1.5
expect text Code $code
expect texture "Scenery view" ice
tap "Play again"
await LEVEL_USERS
SCRIPT
