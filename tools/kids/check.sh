#!/bin/sh
# Runs every kids level's play-through headless and prints the stars it won (3 is the aim).
#   tools/kids/check.sh [build-dir] [level numbers...]
build=${1:-build-rel}; shift 2>/dev/null
out=${TMPDIR:-/tmp}/kids-check
mkdir -p "$out"
levels=${*:-$(seq 1 20)}
for n in $levels; do
  if [ "$n" = 20 ]; then name=Level20; else name=$(printf 'Level%03d' "$n"); fi
  (
    rm -f "$out/$name.json"
    "$build/ragdoll" --headless --ads none --scene "$name" --seconds 14 --prefs "$out/$name.json" \
      --input "tools/scenarios/kids/$name.txt" --log "$out/$name.log" --screenshot "13.5:$out/$name.png" >/dev/null 2>&1
    stars=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(d.get('LevelStar$n',{}).get('int',0))" "$out/$name.json" 2>/dev/null)
    echo "$name ${stars:-0}"
  ) &
  [ $(jobs | wc -l) -ge 4 ] && wait
done
wait
