#!/usr/bin/env bash
# Scene loads of one or two builds of the game, timed by the frame log (RAGDOLL_FRAME_LOG):
#  - each scene of the build as the first scene of a fresh run (a cold load: nothing cached), and
#  - a headless play-through hub -> sandbox -> hub (tools/scenarios/hub_sandbox_hub.txt): the
#    longest frame of the run and of each scene change (the frames within half a second of it),
#    and how long each background load took from the frame that asked to the one that showed it.
#
#   bench/scene_load.sh build-rel/ragdoll [/tmp/old/build-rel/ragdoll] [extra flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
exes=("${1:?usage: bench/scene_load.sh RAGDOLL [BEFORE_RAGDOLL] [flags...]}")
if [[ $# -ge 2 && -x "$2" ]]; then exes+=("$2"); shift; fi
shift
extra=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenes=$(python3 -c 'import json; print("\n".join(json.load(open("assets/build.json"))["scenes"]))')

for exe in "${exes[@]}"; do
  echo "== $exe ${extra[*]:-}"
  echo "cold load of each scene (ms):"
  while IFS= read -r scene; do
    rm -f "$work/p.json" "$work/frames.txt"
    RAGDOLL_FRAME_LOG="$work/frames.txt" "$exe" --headless --scene "$scene" --seconds 0.05 \
      --prefs "$work/p.json" --log "$work/l.log" ${extra[@]+"${extra[@]}"} > /dev/null || true
    awk -v s="$scene" '$1 == "load" { printf "  %-12s %8.1f\n", s, $2 }' "$work/frames.txt"
  done <<< "$scenes"
  rm -f "$work/p.json"
  RAGDOLL_FRAME_LOG="$work/frames.txt" "$exe" --headless --scene MainMenu --seconds 12 --seed 1 \
    --input tools/scenarios/hub_sandbox_hub.txt --prefs "$work/p.json" --log "$work/l.log" \
    ${extra[@]+"${extra[@]}"} > /dev/null
  python3 - "$work/frames.txt" <<'PY'
import sys
frames = []
for line in open(sys.argv[1]):
    f = line.rstrip("\n").split(" ", 3)
    if f[0] == "frame": frames.append((float(f[2]), f[3]))
    if f[0] == "ready": print("  background load of %-10s ready in %6.1f ms" % (" ".join(f[2:]), float(f[1])))
print("play-through hub -> sandbox -> hub: %d frames, longest %.1f ms" % (len(frames), max(t for t, _ in frames)))
half = 30  # frames each side of a change: half a second at 60 a second
for i in range(1, len(frames)):
    if frames[i][1] != frames[i - 1][1]:
        window = [t for t, _ in frames[max(0, i - half):i + half]]
        print("  %-10s -> %-10s switch frame %6.1f ms, longest nearby %6.1f ms" %
              (frames[i - 1][1], frames[i][1], frames[i][0], max(window)))
PY
done
