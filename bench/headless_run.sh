#!/usr/bin/env bash
# Wall time of a 10-second scripted headless run of the sandbox, for one or two builds of the game.
# With two executables it also checks that both write the same dump.
#
#   bench/headless_run.sh build-rel/ragdoll [/tmp/old/build-rel/ragdoll] [extra flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
after=${1:?usage: bench/headless_run.sh RAGDOLL [BEFORE_RAGDOLL] [flags...]}
before=${2:-}
shift $(( $# >= 2 ? 2 : 1 ))
extra=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the wall seconds of one run; the dump goes to $work/$2.json.
timed_run() {
  local exe=$1 tag=$2 start end
  shift 2
  rm -f "$work/$tag-prefs.json"
  start=$(date +%s.%N)
  "$exe" --headless --scene Game --seconds 10 --seed 1 --input tools/scenarios/throw_a_chair.txt \
    --prefs "$work/$tag-prefs.json" --dump "$work/$tag.json" --log "$work/$tag.log" "$@" > /dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

t_after=$(timed_run "$after" after ${extra[@]+"${extra[@]}"})
echo "after:  $t_after s  ($after ${extra[*]:-})"
if [[ -n "$before" ]]; then
  t_before=$(timed_run "$before" before)
  echo "before: $t_before s  ($before)"
  echo "speed-up: $(echo "scale=1; $t_before / $t_after" | bc)x"
  if cmp -s "$work/before.json" "$work/after.json"; then echo "dumps: identical"; else echo "dumps: DIFFER"; exit 1; fi
fi
