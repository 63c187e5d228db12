#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window at the first scene.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DRAGDOLL_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open a window on; headless form: build-release/ragdoll --headless --seconds 10 --screenshot 5:shot.png"
  exit 1
fi
exec build-release/ragdoll "$@"
