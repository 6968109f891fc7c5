# The Debian package passes Debian's checker and holds a game and a server that run from any folder;
# `cmake --install` lays out the same under a prefix of one's own.
source tests/support/play.sh
build=$programs

cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/log" || fail "$(cat "$scratch/log")"
package=$(echo "$scratch"/vantorel_*.deb)
lintian --fail-on error,warning "$package" >"$scratch/lintian" 2>&1 || fail "$(cat "$scratch/lintian")"
dpkg-deb --extract "$package" "$scratch/root"

# launchable ROOT PREFIX: both desktop entries start a program that is there, and have an icon.
launchable() {
  local command
  for game in vantorel pellwyn-ride; do
    [ -f "$1$2/share/pixmaps/$game.png" ] || fail "no icon for $game"
    command=$(sed -n 's/^Exec=//p' "$1$2/share/applications/$game.desktop")
    [ "${command%%/games/vantorel*}" = "$2" ] && [ -x "$1${command%% *}" ] ||
      fail "the desktop entry of $game under $2 runs $command"
  done
}
launchable "$scratch/root" /usr
installed=$scratch/root/usr

# The fonts are opened by name at run time, so no look at the programs finds their packages.
depends=$(dpkg-deb --field "$package" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for font in $(sed -n 's/^[a-z]*: //p' "$installed/share/vantorel/assets/config/fonts.yaml"); do
  owner=$(dpkg-query --search "$font" | cut -d: -f1)
  grep -qx "$owner" <<<"$depends" || fail "the package does not depend on $owner, for $font"
done

cp "$build/vantorel-drive" "$installed/games"
programs=$installed/games
cd /
start_server
"$programs/vantorel-drive" --server "$server" <<<$'await Menu\nload LEVEL1\nwait 1'
"$programs/vantorel" --help >/dev/null
stop_server

cd - >/dev/null
cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/log" || fail "$(cat "$scratch/log")"
launchable "" "$scratch/prefix"
# The build folder outlives the scratch prefix, and must keep nothing that points into it.
! grep -rlF "$scratch" "$build" --include='*.desktop' || fail "the build folder names the install"
programs=$scratch/prefix/games
start_server
