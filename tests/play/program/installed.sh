# The Debian package holds a game and a server that run from any folder.
source tests/support/play.sh

cpack --config "$programs/CPackConfig.cmake" -B "$scratch" >"$scratch/log" || fail "$(cat "$scratch/log")"
dpkg-deb --extract "$scratch"/vantorel_*.deb "$scratch/root"
installed=$scratch/root/usr
for game in vantorel pellwyn-ride; do
  [ -f "$installed/share/applications/$game.desktop" ] || fail "no desktop entry for $game"
  [ -f "$installed/share/pixmaps/$game.png" ] || fail "no icon for $game"
done

cp "$programs/vantorel-drive" "$installed/bin"
programs=$installed/bin
cd /
start_server
"$programs/vantorel-drive" --server "$server" <<<$'await Menu\nload LEVEL1\nwait 1'
"$programs/vantorel" --help >/dev/null
