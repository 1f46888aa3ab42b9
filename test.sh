#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# once under AddressSanitizer and UndefinedBehaviorSanitizer, a short run of
# each fuzzer over its seeds (clang and libFuzzer), then the normal build,
# whose ctest summary ends the output.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --tests
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DARNELIA_SANITIZE=ON -DARNELIA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARNELIA_FUZZ=ON -DARNELIA_TESTS=OFF -DARNELIA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers

status=0
(cd build-asan && ctest --output-on-failure -j"$jobs" --timeout 300) || status=1
(cd build-fuzz && ctest --output-on-failure -j"$jobs" -R '^fuzz\.') || status=1
(cd build-test && ctest --output-on-failure -j"$jobs" --timeout 300) || status=1
exit $status
