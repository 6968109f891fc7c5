# The Debian package holds a game and a server that run from any folder.
source tests/support/play.sh

cpack --config "$programs/CPackConfig.cmake" -B "$scratch" >"$scratch/log" || fail "$(cat "$scratch/log")"
dpkg-deb --extract "$scratch"/vantorel_*.deb "$scratch/root"
installed=$scratch/root/usr
for game in vantorel pellwyn-ride; do
  [ -f "$installed/share/applications/$game.desktop" ] || fail "no desktop entry for $game"
  [ -f "$installed/share/pixmaps/$game.png" ] || fail "no icon for $game"
done

# The fonts are opened by name at run time, so no look at the programs finds their packages.
depends=$(dpkg-deb --field "$scratch"/vantorel_*.deb Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for font in $(sed -n 's/^[a-z]*: //p' "$installed/share/vantorel/assets/config/fonts.yaml"); do
  package=$(dpkg-query --search "$font" | cut -d: -f1)
  grep -qx "$package" <<<"$depends" || fail "the package does not depend on $package, for $font"
done

cp "$programs/vantorel-drive" "$installed/bin"
programs=$installed/bin
cd /
start_server
"$programs/vantorel-drive" --server "$server" <<<$'await Menu\nload LEVEL1\nwait 1'
"$programs/vantorel" --help >/dev/null
