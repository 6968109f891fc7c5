# A server that knows a newer version holds the splash until the popup is closed.
source tests/support/play.sh

start_server --game-version 19
drive --server "$server" <<'SCRIPT'
wait 6
expect scene Splash
expect visible UpdatePopup 1
tap updateBtn
expect service "open https://store.example/vantorel3d"
tap CloseBtn
await Menu 2
expect visible UpdatePopup 0
SCRIPT
