#!/usr/bin/env bash
# Builds the decoder comparison and runs it on the test corpus and on
# scene-sized pictures. Needs libgdk-pixbuf-2.0-dev and libsdl2-image-dev
# besides the game's packages; installs them.
# Usage: bench/decoders/compare.sh [BUILD_DIR] [--details]   (default: build-decoders)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-decoders}"
shift || true
tools/setup.sh --tests libgdk-pixbuf-2.0-dev libsdl2-image-dev >/dev/null
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DARNELIA_TESTS=OFF -DARNELIA_BENCH=OFF \
  -DARNELIA_DECODER_COMPARISON=ON >/dev/null
cmake --build "$build" -j8 --target decoder_comparison >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/scene"
/usr/bin/python3 tests/platform/pictures/make_corpus.py "$work/corpus"
/usr/bin/python3 bench/decoders/make_scene_pictures.py "$work/scene"
QT_QPA_PLATFORM=offscreen "$build/decoder_comparison" --runs 9 "$@" "$work/corpus" "$work/scene"
