#!/usr/bin/env bash
# Scene loads of one or two builds of the game, timed by the frame log (RAGDOLL_FRAME_LOG):
#  - each scene of the build as the first scene of a fresh run, twice: with an empty user folder
#    (the first run after installing: every sprite is rasterised) and again with the folder that run
#    left (every later start: sprites drawn before are read back from the sprite cache there);
#  - the start of the game to the hub's first drawn frame, the same two ways; and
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
  echo "first load of each scene as the first scene of a run (ms): empty user folder, then kept sprites"
  while IFS= read -r scene; do
    rm -rf "$work/user" && mkdir -p "$work/user"
    times=()
    for run in empty kept; do
      RAGDOLL_FRAME_LOG="$work/frames.txt" "$exe" --headless --scene "$scene" --seconds 0.05 \
        --prefs "$work/user/p.json" --log "$work/l.log" ${extra[@]+"${extra[@]}"} > /dev/null || true
      times+=("$(awk '$1 == "load" { print $2 }' "$work/frames.txt")")
    done
    printf "  %-12s %8.1f %8.1f\n" "$scene" "${times[0]:-0}" "${times[1]:-0}"
  done <<< "$scenes"
  echo "start of the process to the hub's first drawn frame (ms): empty user folder, then kept sprites"
  rm -rf "$work/user" && mkdir -p "$work/user"
  for run in empty kept; do
    RAGDOLL_FRAME_LOG="$work/frames.txt" "$exe" --headless --scene MainMenu --seconds 0.02 --render every \
      --prefs "$work/user/p.json" --log "$work/l.log" ${extra[@]+"${extra[@]}"} > /dev/null || true
    awk -v r="$run" '$1 == "first" { printf "  %-12s %8.1f\n", r, $2 }' "$work/frames.txt"
  done
  rm -rf "$work/user"
  RAGDOLL_FRAME_LOG="$work/frames.txt" "$exe" --headless --scene MainMenu --seconds 12 --seed 1 \
    --input tools/scenarios/hub_sandbox_hub.txt --prefs "$work/user/p.json" --log "$work/l.log" \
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
