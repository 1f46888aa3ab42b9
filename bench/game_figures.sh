#!/usr/bin/env bash
# Figures of the real game at rest and at start, under Xvfb:
#  - time from start to the title menu being shown;
#  - CPU used over ten seconds while a message waits for the player;
#  - peak resident memory through a whole chapter (chapter 1 of the bundled
#    story, replayed from the chapter select in automatic mode);
#  - the typed pace of a 35-character line at speed 1, which is not the
#    game's: typing_pace_bench types it with the game's message window in a
#    bare window, without the game window around it.
# Usage: bench/game_figures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
tools/setup.sh --tests xvfb xdotool x11-utils >/dev/null

work="$(mktemp -d)"
display=":$((100 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
sleep 1

now_ms() { date +%s%3N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
settings() { mkdir -p "$XDG_CONFIG_HOME/arnelia"; printf '[setting]\n%s\n' "$1" > "$XDG_CONFIG_HOME/arnelia/arnelia.ini"; }
# Windows are centred on the 1024 x 768 screen; a 300 x 300 menu sits at 362, 234.
click() { xdotool mousemove "$1" "$2" click 1; }
# Waits until a window of process $1 is mapped, polling every 10 ms.
wait_shown() { until xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; do sleep 0.01; done; }

# A story of one waiting message, beside a copy of the game (its sound
# module is inside it).
mkdir -p "$work/game/dat" "$work/game/img" "$work/game/snd"
cp "$build/arnelia" "$work/game/"
printf '3,-1\r\n8,1,Rowen,waiting for the player\r\n' > "$work/game/dat/f00"

echo "== start to title menu"
settings ""
start=$(now_ms)
"$work/game/arnelia" >/dev/null 2>&1 &
game=$!
wait_shown "$game"
shown=$(now_ms)
echo "start to title menu shown: $((shown - start)) ms"

echo "== idle while a message waits"
click 512 359         # new game
sleep 4               # the chapter opens and the message is typed
t0=$(ticks "$game"); sleep 10; t1=$(ticks "$game")
awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "CPU over 10 s while waiting: %.1f %% of a core (%d ticks)\n", d * 100 / hz / 10, d }'
kill "$game"; wait "$game" 2>/dev/null || true; game=""

echo "== peak memory through a chapter"
settings $'Chapter_no=2\nMessage_speed=3\nMessage_type=1\nMessage_timer=1\nSound_use=1'
"$build/arnelia" >/dev/null 2>&1 &
game=$!
wait_shown "$game"
sleep 0.5
click 512 386         # continue
sleep 1
click 512 334         # Chapter 1
chapter_start=$(now_ms)
sleep 2
# A replayed chapter below the progress closes its window at its end.
until [ "$(xdotool search --onlyvisible --name 'アルネリア' 2>/dev/null | wc -l)" -eq 0 ]; do sleep 1; done
chapter_ms=$(( $(now_ms) - chapter_start ))
awk -v s=$((chapter_ms / 1000)) '/VmHWM/ { printf "peak resident memory through chapter 1 (played in %d s): %.1f MiB\n", s, $2 / 1024 }' "/proc/$game/status"
kill "$game"; wait "$game" 2>/dev/null || true; game=""

echo "== typed pace (the message window alone, in a bare window)"
"$build/typing_pace_bench" 2>/dev/null | tail -n 1
