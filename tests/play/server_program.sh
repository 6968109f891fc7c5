# The server's own program: its one line, its options and its end.
source tests/support/play.sh

start_server --game-version 19
[ "$(curl -s --noproxy '*' "http://$server/vantorel3d/currentversion.php")" = 19 ] ||
  fail "the server did not announce version 19"
refused "already in use" "$programs/vantorel-server" --listen "$server" --data-dir "$scratch/other"
refused "nonsense" "$programs/vantorel-server" --nonsense
stop_server
