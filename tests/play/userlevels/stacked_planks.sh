# A level downloaded from a server stacks twenty long planks at 45 degrees across its run-up, ahead
# of its track in the file: the bike under throttle rides up them as up one, and lands beyond.
# With shots=FOLDER in its environment it also saves two pictures there.
source tests/support/play.sh

planks=$scratch/assets/starters
mkdir -p "$planks" "$scratch/assets/server"
cp assets/server/terms.html "$scratch/assets/server/"
echo '163845: Fern' >"$planks/creators.yaml"
{
  sed -n '1,2p' assets/starters/163845.xml
  for _ in {1..20}; do echo "<el name='BoxBiglThin' xx='8' yy='-1' rotz='45' />"; done
  sed '1,2d' assets/starters/163845.xml
} >"$planks/163845.xml"

start_server --assets "$scratch/assets"
drive --server "$server" --data-dir "$scratch/rider" <<SCRIPT
await Menu
wait 2
tap UserlvlBtn
wait 1.5
tap openDownloads
wait 1.5
type 163845
tap Downloadlvlbtn
await LEVEL_USERS
expect exists BoxBiglThin 1
ride to -3
hold throttle
wait 3
${shots:+shot $shots/up_the_planks.png}
expect crashed 0
expect pos body 10..16 3..8 *
wait 4
${shots:+shot $shots/beyond.png}
expect crashed 0
expect pos body 36..44 -4.5..-3 *
SCRIPT
