#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARNELIA_TESTS=OFF -DARNELIA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/arnelia
