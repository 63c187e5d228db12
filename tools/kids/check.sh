#!/usr/bin/env bash
# Runs every kids level's play-through headless and prints the stars it won, read back from its
# store file; fails when any level is won with fewer than three.
#   tools/kids/check.sh [build-dir] [level numbers...]
build=${1:-build-rel}; [ $# -gt 0 ] && shift
out=${TMPDIR:-/tmp}/kids-check
mkdir -p "$out"
rm -f "$out"/results
for n in ${*:-$(seq 1 20)}; do
  if [ "$n" = 20 ]; then name=Level20; else name=$(printf 'Level%03d' "$n"); fi
  (
    rm -f "$out/$name.json"
    "$build/ragdoll" --headless --ads none --scene "$name" --seconds 14 --prefs "$out/$name.json" \
      --input "tools/scenarios/kids/$name.txt" --log "$out/$name.log" --screenshot "13.5:$out/$name.png" >/dev/null 2>&1
    stars=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(d.get('LevelStar$n',{}).get('int',0))" "$out/$name.json" 2>/dev/null)
    echo "$name ${stars:-0}" >> "$out/results"
  ) &
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait
sort "$out/results"
! grep -qv ' 3$' "$out/results"
