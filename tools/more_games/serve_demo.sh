#!/bin/sh
# Serves the demo more-games feed, promotion file and pictures (tests/data/more_games) on
# 127.0.0.1:8765 and runs the game with its feed and promotion URLs pointed there. Extra arguments
# go to the game, e.g. --headless --scene Start --seconds 6 --screenshot 5:/tmp/hub.png
set -e
cd "$(dirname "$0")/../.."
python3 -m http.server 8765 --bind 127.0.0.1 --directory tests/data/more_games >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT INT TERM
prefs=${PREFS:-/tmp/ragdoll_more_games_prefs.json}
cat > "$prefs" <<PREFS
{"MoreGamesFeedUrl": {"string": "http://127.0.0.1:8765/feed.xml"},
 "CrossPromoUrl": {"string": "http://127.0.0.1:8765/promo.json"}}
PREFS
sleep 0.5
build-rel/ragdoll --prefs "$prefs" "$@"
