#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   tools/fuzz.sh [SECONDS]   fuzz each target for SECONDS (default 60); new finds go to build-fuzz/finds/
#   tools/fuzz.sh --smoke     run every target over its committed corpus and a few seconds more (CI)
# A crash, a hang (10 s on one input) or a memory bomb (2 GB) fails the run and leaves its input in
# build-fuzz/ as crash-*, timeout-* or oom-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ "$seconds" = "--smoke" ] && seconds=6
command -v clang++-14 >/dev/null || { echo "fuzz: clang++-14 is missing (tools/deps.sh installs it)"; exit 1; }
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAGDOLL_FUZZ=ON \
  -DRAGDOLL_SANITIZE=ON -DRAGDOLL_TESTS=OFF >/dev/null
targets=$(cd fuzz && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//')
cmake --build build-fuzz -j"$(nproc)" --target $(for t in $targets; do printf '%s_fuzz ' "$t"; done) >/dev/null
status=0
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
for t in $targets; do
  finds="build-fuzz/finds/$t"
  mkdir -p "$finds"
  extra=()
  [ -f "fuzz/$t.dict" ] && extra+=(-dict="../fuzz/$t.dict")
  # New inputs go to the scratch folder first; the committed corpus is only read.
  if (cd build-fuzz && "./${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "${extra[@]}" "../$finds" "../fuzz/corpus/$t" >"$t.log" 2>&1); then
    echo "fuzz $t: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$t.log" | grep -o '[0-9]*$') runs in ${seconds}s"
  else
    echo "fuzz $t: FAILED (see build-fuzz/$t.log)"
    tail -30 "build-fuzz/$t.log"
    status=1
  fi
done
exit $status
