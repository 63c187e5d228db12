#!/usr/bin/env bash
# Random play across every scene under AddressSanitizer and UBSan: tools/soak.sh [MINUTES] (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j"$(nproc)" --target ragdoll >/dev/null
exec python3 tools/soak.py "${1:-5}"
