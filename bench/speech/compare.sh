#!/usr/bin/env bash
# The two ways to reach speech-dispatcher side by side: libspeechd's C client
# and Qt TextToSpeech's speechd engine, each in a fresh process, runs
# interleaved, against a private speech-dispatcher whose only output module
# appends the text it is given to a file (so "first word" is the moment the
# server has handed the text to its module, without a synthesizer's own
# time). Prints the median connection time, time to the first word and the
# shared libraries mapped, per engine.
#
# Usage: bench/speech/compare.sh [BUILD_DIR]   (default: build; configure it
# with -DARNELIA_SPEECH_COMPARISON=ON, which needs qt6-speech-dev and
# qt6-speech-speechd-plugin)
#   RUNS=9   runs of each engine
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$(realpath "${1:-build}")"
program="$build/speech_engines"
runs="${RUNS:-9}"
[ -x "$program" ] || { echo "error: $program is missing: configure with -DARNELIA_SPEECH_COMPARISON=ON" >&2; exit 1; }

work="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/conf/modules"
cat >"$work/conf/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "ja"
CONF
cat >"$work/conf/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $work/capture.txt"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ja" "MALE1" "ja"
AddVoice "en" "MALE1" "en"
CONF
speech-dispatcher -s -t 0 -C "$work/conf" -c unix_socket -S "$work/speechd.sock" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do [ -S "$work/speechd.sock" ] && break; sleep 0.05; done
export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
# Qt's engine refuses to start when the locale has no voice: give it the
# Japanese one the server has.
export LANG=ja_JP.UTF-8 LC_ALL=

for _ in $(seq "$runs"); do
  for engine in libspeechd qt; do
    rm -f "$work/capture.txt"
    "$program" "$engine" "$work/capture.txt" >>"$work/results.tsv"
  done
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf '%-11s %14s %16s %10s\n' engine "connect (ms)" "first word (ms)" libraries
for engine in libspeechd qt; do
  rows="$(awk -v e="$engine" '$1 == e' "$work/results.tsv")"
  printf '%-11s %14s %16s %10s\n' "$engine" \
    "$(cut -f2 <<<"$rows" | median)" "$(cut -f3 <<<"$rows" | median)" "$(cut -f4 <<<"$rows" | median)"
done
