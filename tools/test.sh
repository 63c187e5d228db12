#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# Includes point down the layers (fails fast, before anything is compiled).
python3 tools/check_layers_test.py
python3 tools/check_layers.py
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)" --timeout 600
# Every parser over its corpus and a few seconds more, so a change that crashes on a known input fails.
cd ..
tools/fuzz.sh --smoke
