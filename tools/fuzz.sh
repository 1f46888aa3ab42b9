#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them for a bounded time.
#
#   tools/fuzz.sh [seconds-per-fuzzer] [fuzzer...]
#
# seconds-per-fuzzer defaults to 60; the fuzzers default to all of them
# (the decoders bmp, ico, png, gif, jpeg and sound; script_lines, picture,
# settings, script_run). They run side by side, one process each and at most
# FUZZ_PARALLEL (default 2, so that each one's rate is its own on a shared
# machine) at a time. Each target sets its own memory limits. The corpus of
# each grows in build-fuzz/fuzz/corpus/<name> from run to run; what makes a
# fuzzer crash, hang, leak or two decoders disagree is kept in
# build-fuzz/fuzz/artifacts/<name>/ and its log in
# build-fuzz/fuzz/logs/<name>.log. Ends with a table of the inputs each ran
# and its rate; exits 1 when any fuzzer found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="${ARNELIA_FUZZ_BUILD:-build-fuzz}"
parallel="${FUZZ_PARALLEL:-2}"

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARNELIA_FUZZ=ON -DARNELIA_TESTS=OFF -DARNELIA_BENCH=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-8}" --target fuzzers

out="$build/fuzz"
if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for exe in "$out"/*_fuzzer; do
    name="$(basename "$exe")"
    names+=("${name%_fuzzer}")
  done
fi

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local name="$1"
  local exe="$out/${name}_fuzzer"
  local corpus="$out/corpus/$name" artifacts="$out/artifacts/$name/" log="$out/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local seeds="$out/seeds/$name"
  case "$name" in script_commands | story_check) seeds="$out/seeds/script_lines" ;; esac
  local extra=()
  [ -f "fuzz/dict/$name.dict" ] && extra+=("-dict=fuzz/dict/$name.dict")
  # The outer timeout only guards against a fuzzer that never starts its
  # clock; -max_total_time is what ends a normal run.
  timeout --kill-after=30 $((seconds + 300)) "$exe" -max_total_time="$seconds" -timeout=30 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "${extra[@]}" "$corpus" "$seeds" >"$log" 2>&1
}

# libFuzzer's final figures from a log: inputs run, and inputs a second.
stat_of() {
  grep -o "stat::$2: *[0-9]*" "$out/logs/$1.log" | grep -o '[0-9]*$' || true
}

declare -A pids=()
status=0
for name in "${names[@]}"; do
  if [ ! -x "$out/${name}_fuzzer" ]; then
    echo "fuzz.sh: no fuzzer named $name" >&2
    status=1
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  echo "fuzz.sh: running $name for ${seconds}s"
  run_one "$name" &
  pids[$name]=$!
done

declare -A verdicts=()
for name in "${!pids[@]}"; do
  if wait "${pids[$name]}"; then
    verdicts[$name]="nothing found"
  else
    verdicts[$name]="FOUND SOMETHING"
    echo "fuzz.sh: $name: FOUND SOMETHING - see $out/logs/$name.log and $out/artifacts/$name/"
    grep -E 'ERROR|invariant broken|arnelia-fuzz|deadly signal|Test unit written' "$out/logs/$name.log" | head -8 || true
    status=1
  fi
done

printf '%-14s %12s %12s  %s\n' target inputs "inputs/s" result
for name in "${names[@]}"; do
  [ -n "${verdicts[$name]:-}" ] || continue
  printf '%-14s %12s %12s  %s\n' "$name" "$(stat_of "$name" number_of_executed_units)" \
    "$(stat_of "$name" average_exec_per_sec)" "${verdicts[$name]}"
done
exit $status
