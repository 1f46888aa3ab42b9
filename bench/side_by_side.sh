#!/usr/bin/env bash
# The game beside two yardsticks, under Xvfb 1024 x 768 with no window
# manager, on a private session bus:
#  - a bare Qt 6 window with one Japanese label (bench/bare_qt_window);
#  - ONScripter from Debian playing chapter 1 of the bundled story, written
#    in its format by bench/onscripter_story.py (same pictures, figures and
#    texts, one second per message);
#  - the game replaying chapter 1 in automatic mode.
# The game runs as a player has it: its one file copied into a story folder
# (an older build's modules, arnelia-*.so, are copied beside it when it has
# them),
# and the benchmark stops when the game says that its sound module is
# missing or cannot be loaded.
# It measures the time from start to the first map of a window of at least
# 100 x 100, the peak resident memory through the chapter, and the CPU used
# while a message waits, with SDL's dummy audio and with a PulseAudio server
# started here on a null sink. The chapters of the memory runs play their
# sounds through a PulseAudio server of their lane, whose null sink is
# recorded: each run counts as having played sound only when its recording
# is not silent. Runs are interleaved; medians are printed, with the ratios
# the README's figures table quotes.
#
# Usage: bench/side_by_side.sh [BUILD_DIR]   (default: build)
#   RUNS=9    runs of each program per measure
#   LANES=3   chapters played at once, each on its own Xvfb (memory only)
#   GAME=path another build of the game to measure (dat, img, snd beside it)
#   MEASURES="startup memory idle"   the parts to run
#   DISPLAYS="64 65 66 67"  the Xvfb display numbers to use (one for the
#             start-up and idle runs, one for each lane); free ones by default
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a session bus Qt may start a bus daemon, which costs start-up time
# that has nothing to do with the program.
# The bus activates no services: Qt asks it for the accessibility bus, and
# starting at-spi's launcher for that held some starts for 25 s.
if [ -z "${ARNELIA_SIDE_BY_SIDE_BUS:-}" ]; then
  tools/setup.sh --tests xvfb xdotool x11-utils onscripter dbus python3 >/dev/null
  bus_config="$(mktemp --suffix=.conf)"
  cat >"$bus_config" <<'XML'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
  exec env ARNELIA_SIDE_BY_SIDE_BUS="$bus_config" dbus-run-session --config-file="$bus_config" -- "$0" "$@"
fi
rm -f "$ARNELIA_SIDE_BY_SIDE_BUS"
build="$(realpath "${1:-build}")"
game="$(realpath "${GAME:-$build/arnelia}")"
data="$(dirname "$game")"
bare="$build/bare_qt_window"
runs="${RUNS:-9}"
lanes="${LANES:-3}"
onscripter=/usr/games/onscripter
[ -x "$bare" ] || { echo "error: $bare is missing: build the target bare_qt_window" >&2; exit 1; }

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# An Xvfb on the display DISPLAYS gives to the index $1, or on a free one;
# sets displays[$1]. Called from the script's own shell, not a subshell, so
# that the clean-up knows the server.
read -r -a fixed_displays <<<"${DISPLAYS:-}"
displays=()
start_xvfb() {
  local fifo="$work/displayfd.$1"
  mkfifo "$fifo"
  local number="${fixed_displays[$1]:-}"
  if [ -n "$number" ]; then
    Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  fi
  pids+=($!)
  read -r number <"$fifo"
  displays[$1]=":$number"
}

now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
median() { sort -n | awk '{v[NR] = $1} END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}'; }

# The game's folders: the whole story, and one that plays a short sound and
# then waits on a message. Each holds the game as a player copies it.
mkdir -p "$work/game" "$work/idle/dat" "$work/idle/snd"
for folder in game idle; do
  cp "$game" "$work/$folder/arnelia"
  for module in "$data"/arnelia-*.so; do
    if [ -f "$module" ]; then cp "$module" "$work/$folder/"; fi
  done
done
# Copied, not linked: the game opens no file of the story outside its folder.
for folder in dat img snd; do cp -r "$data/$folder" "$work/game/$folder"; done
cp -r "$data/img" "$work/idle/img"
cp "$data/snd/knock.wav" "$work/idle/snd/"
printf '3,-1\r\n1,knock.wav\r\n8,1,Rowen,waiting for the player\r\n' >"$work/idle/dat/f00"
bench/onscripter_story.py story/scripts/f01.txt "$data" "$work/ons"
bench/onscripter_story.py story/scripts/f01.txt "$data" "$work/ons-idle" --idle
settings() { # home, lines
  mkdir -p "$1/config/arnelia"
  printf '[setting]\n%s\n' "$2" >"$1/config/arnelia/arnelia.ini"
}

# Runs "$@" on $DISPLAY and prints the ms from its start to the first map of
# a window of at least 100 x 100, then the program's pid.
time_to_map() {
  local log="$work/xev.$BASHPID"
  # Listening once it reports a property of ours changing on the root window.
  # Now and then the server turns a connection away ("unable to open
  # display"): start the watcher again rather than lose the run.
  local xev="" attempt=0 tries listening=""
  while [ -z "$listening" ] && ((attempt++ < 5)); do
    [ -n "$xev" ] && { kill "$xev" 2>/dev/null; wait "$xev" 2>/dev/null || true; sleep 0.2; }
    : >"$log"
    stdbuf -oL xev -root -event substructure -event property >"$log" 2>/dev/null &
    xev=$!
    for ((tries = 0; tries < 100; ++tries)); do
      xprop -root -f _ARNELIA_BENCH 8s -set _ARNELIA_BENCH "$tries" 2>/dev/null || true
      sleep 0.02
      if grep -q _ARNELIA_BENCH "$log"; then listening=1; break; fi
    done
  done
  if [ -z "$listening" ]; then
    echo "warning: cannot watch the windows of $DISPLAY; run of $1 left out" >&2
    kill "$xev" 2>/dev/null
    return 1
  fi
  local t0 now
  t0=$(now_ms)
  "$@" >/dev/null 2>&1 &
  local started=$!
  local deadline=$((t0 + 20000))
  while :; do
    # A window's size comes with its creation or a configure; the map names it.
    if awk '
        /^(CreateNotify|ConfigureNotify)/ { want = 1; next }
        /^MapNotify/ { map = 1; next }
        want && /window 0x/ { match($0, /window 0x[0-9a-f]+/); id = substr($0, RSTART + 7, RLENGTH - 7)
                              match($0, /width [0-9]+, height [0-9]+/); split(substr($0, RSTART, RLENGTH), s, /[ ,]+/)
                              w[id] = s[2]; h[id] = s[4]; want = 0 }
        map && /window 0x/ { match($0, /window 0x[0-9a-f]+/); id = substr($0, RSTART + 7, RLENGTH - 7); map = 0
                             if (w[id] >= 100 && h[id] >= 100) { found = 1; exit } }
        END { exit !found }' "$log"; then
      break
    fi
    now=$(now_ms)
    if [ "$now" -gt "$deadline" ]; then
      echo "warning: no window of $1 mapped within 20 s; run left out" >&2
      kill "$xev" "$started" 2>/dev/null
      return 1
    fi
    sleep 0.002
  done
  now=$(now_ms)
  kill "$xev" 2>/dev/null; wait "$xev" 2>/dev/null || true
  echo "$((now - t0)) $started"
}

# Start-up: interleaved runs of the three programs.
measure_startup() {
  local home="$work/home-start"
  settings "$home" ""
  local i prog ms pid
  for ((i = 0; i < runs; ++i)); do
    for prog in bare game onscripter; do
      ms="" pid=""
      case $prog in
        bare) read -r ms pid < <(time_to_map "$bare") || true ;;
        game) read -r ms pid < <(XDG_CONFIG_HOME="$home/config" time_to_map "$work/game/arnelia") || true ;;
        onscripter) read -r ms pid < <(cd "$work/ons-idle" && time_to_map "$onscripter" -r "$work/ons-idle") || true ;;
      esac
      [ -n "$ms" ] && echo "$ms" >>"$work/start.$prog"
      [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
      sleep 0.3
    done
  done
}

click() { xdotool mousemove "$1" "$2" click 1; }

# Waits for the game ($1) to show a window; stops the benchmark with what it
# said ($2) when it ends first.
wait_for_window() {
  until [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -gt 0 ]; do
    if ! kill -0 "$1" 2>/dev/null; then
      echo "error: the game ended before it showed a window on $DISPLAY; it said:" >&2
      head -n 5 "$2" >&2
      exit 1
    fi
    sleep 0.05
  done
}

# Stops the benchmark when the game's standard error ($1) says that it has
# no sound: its figures would be those of a silent game.
check_sound_module() {
  if grep -qE 'sound module (could not be loaded|is missing)' "$1"; then
    echo "error: the game has no sound module; it said:" >&2
    grep -m 3 -E 'sound module' "$1" >&2
    exit 1
  fi
}

# A PulseAudio server on a null sink, in folder $1 (socket $1/native); its
# pid goes to the clean-up list and to pulse_pid.
start_pulse_in() {
  local dir="$1"
  mkdir -p "$dir/home"
  # Off any session bus (nor one started through the X display): a second
  # server there would find its name taken, and exit.
  env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY PULSE_RUNTIME_PATH="$dir" HOME="$dir/home" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no -L "module-null-sink sink_name=test" \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" >/dev/null 2>&1 &
  pulse_pid=$!
  pids+=("$pulse_pid")
  until [ -S "$dir/native" ]; do
    kill -0 "$pulse_pid" 2>/dev/null || { echo "error: PulseAudio did not start in $dir" >&2; exit 1; }
    sleep 0.05
  done
  sleep 0.5
}

# Records what the lane's server plays, until stopped; prints parec's pid.
record_sink() { # pulse folder, file
  PULSE_SERVER="unix:$1/native" parec -d test.monitor --raw --format=s16le --rate=22050 --channels=1 >"$2" 2>/dev/null &
  echo $!
}

# "sound" when a recording holds more than a tenth of a second above 1 % of
# full scale, "silent" otherwise.
heard() {
  python3 - "$1" <<'PY'
import array, sys
try:
    data = open(sys.argv[1], "rb").read()
except OSError:
    data = b""
samples = array.array("h", data[: len(data) // 2 * 2])
loud = sum(1 for v in samples if abs(v) > 327)
print("sound" if loud > 2205 else "silent")
PY
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# One replay of chapter 1 by the game on $DISPLAY, its sound on the lane's
# server (folder $1); prints "KiB seconds sound|silent".
game_chapter() {
  local home="$work/home-$BASHPID"
  settings "$home" $'Chapter_no=2\nMessage_speed=3\nMessage_type=1\nMessage_timer=1\nSound_use=1'
  local recorder; recorder=$(record_sink "$1" "$home/sink.raw")
  SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$1/native" XDG_CONFIG_HOME="$home/config" \
    "$work/game/arnelia" >/dev/null 2>"$home/game.err" &
  local pid=$!
  wait_for_window "$pid" "$home/game.err"
  sleep 0.5
  click 512 386 # continue
  sleep 1
  click 512 334 # chapter 1
  local t0; t0=$(now_ms)
  sleep 2
  # A replayed chapter below the progress closes its window at its end.
  until [ "$(window_named 'アルネリア')" -eq 0 ]; do sleep 0.5; done
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "error: the game ended during chapter 1 on $DISPLAY; it said:" >&2
    head -n 5 "$home/game.err" >&2
    exit 1
  fi
  local kib; kib=$(hwm_kib "$pid")
  local seconds=$(( ($(now_ms) - t0) / 1000 ))
  kill "$pid" "$recorder" 2>/dev/null; wait "$pid" "$recorder" 2>/dev/null || true
  check_sound_module "$home/game.err"
  echo "$kib $seconds $(heard "$home/sink.raw")"
}

# One play of the converted chapter by ONScripter, its sound (SDL 1.2) on
# the lane's server; prints "KiB seconds sound|silent".
onscripter_chapter() {
  local sink="$work/ons-sink.$BASHPID.raw"
  local recorder; recorder=$(record_sink "$1" "$sink")
  (cd "$work/ons" && SDL_AUDIODRIVER=pulse PULSE_SERVER="unix:$1/native" exec "$onscripter" -r "$work/ons") \
    >/dev/null 2>&1 &
  local pid=$! kib=0 now t0; t0=$(now_ms)
  while kill -0 "$pid" 2>/dev/null; do
    now=$(hwm_kib "$pid"); [ -n "$now" ] && kib=$now
    sleep 0.25
  done
  local seconds=$(( ($(now_ms) - t0) / 1000 ))
  kill "$recorder" 2>/dev/null; wait "$recorder" 2>/dev/null || true
  echo "$kib $seconds $(heard "$sink")"
}

measure_memory_lane() {
  export DISPLAY="${displays[$1 + 1]}"
  local i
  for ((i = $1; i < runs; i += lanes)); do
    game_chapter "$work/pulse-lane.$1" >>"$work/rss.game.$1"
    onscripter_chapter "$work/pulse-lane.$1" >>"$work/rss.onscripter.$1"
  done
}

# The bare window at rest, a second after it is shown.
measure_bare_rest() {
  local i ms pid
  for ((i = 0; i < runs; ++i)); do
    ms="" pid=""
    read -r ms pid < <(time_to_map "$bare") || true
    [ -n "$pid" ] || continue
    sleep 1
    hwm_kib "$pid" >>"$work/rss.bare"
    kill "$pid" 2>/dev/null || true
  done
}

# CPU over ten seconds while a message waits, in % of a core; with PulseAudio
# the server's share is measured too.
idle_cpu() { # pid [server pid]
  local hz; hz=$(getconf CLK_TCK)
  local g0 s0=0 g1 s1=0
  g0=$(ticks "$1"); [ -n "${2:-}" ] && s0=$(ticks "$2")
  sleep 10
  g1=$(ticks "$1"); [ -n "${2:-}" ] && s1=$(ticks "$2")
  awk -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v hz="$hz" 'BEGIN { printf "%.1f %.1f\n", g * 10 / hz, s * 10 / hz }'
}

game_idle() { # audio driver; prints "game% server%"
  local home="$work/home-idle"
  settings "$home" ""
  local env=(SDL_AUDIODRIVER="$1")
  [ "$1" = pulseaudio ] && env+=(PULSE_SERVER="unix:$work/pulse/native")
  env "${env[@]}" XDG_CONFIG_HOME="$home/config" "$work/idle/arnelia" >/dev/null 2>"$home/game.err" &
  local pid=$!
  wait_for_window "$pid" "$home/game.err"
  sleep 0.5
  click 512 359 # new game
  sleep 5       # the chapter opens, the sound plays, the message is typed
  idle_cpu "$pid" "$([ "$1" = pulseaudio ] && echo "$pulse")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  check_sound_module "$home/game.err"
}

onscripter_idle() {
  (cd "$work/ons-idle" && exec "$onscripter" -r "$work/ons-idle") >/dev/null 2>&1 &
  local pid=$!
  sleep 4
  idle_cpu "$pid"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

measures=" ${MEASURES:-startup memory idle} "
start_xvfb 0
export DISPLAY="${displays[0]}"
if [[ $measures == *" startup "* ]]; then
  echo "== start-up ($runs interleaved runs each)" >&2
  measure_startup
fi
if [[ $measures == *" memory "* ]]; then
  echo "== peak memory through chapter 1 ($runs runs each, $lanes at once)" >&2
  for ((lane = 0; lane < lanes; ++lane)); do
    start_xvfb $((lane + 1))
    start_pulse_in "$work/pulse-lane.$lane"
  done
  lane_pids=()
  for ((lane = 0; lane < lanes; ++lane)); do
    measure_memory_lane "$lane" &
    lane_pids+=($!)
  done
  measure_bare_rest
  # The lanes only: the X servers are jobs of this shell too.
  for job in "${lane_pids[@]}"; do wait "$job"; done
fi
pulse=""
if [[ $measures == *" idle "* ]]; then
  echo "== CPU while a message waits" >&2
  game_idle dummy >"$work/idle.game.dummy"
  onscripter_idle >"$work/idle.onscripter.dummy"
  start_pulse_in "$work/pulse"
  pulse=$pulse_pid
  game_idle pulseaudio >"$work/idle.game.pulse"
fi

for part in start.game start.bare start.onscripter rss.bare rss.game.0 rss.onscripter.0; do touch "$work/$part"; done
for part in idle.game.dummy idle.onscripter.dummy idle.game.pulse; do [ -s "$work/$part" ] || echo "— —" >"$work/$part"; done
cat "$work"/rss.game.* | awk '{print $1}' >"$work/rss.game"
cat "$work"/rss.onscripter.* | awk '{print $1}' >"$work/rss.onscripter"
chapter_s=$(cat "$work"/rss.game.* | awk '{print $2}' | median)
ons_s=$(cat "$work"/rss.onscripter.* | awk '{print $2}' | median)
ms() { median <"$work/start.$1"; }
mib() { median <"$work/rss.$1" | awk '{printf "%.1f", $1 / 1024}'; }
read -r game_dummy _ <"$work/idle.game.dummy"
read -r ons_dummy _ <"$work/idle.onscripter.dummy"
read -r game_pulse server_pulse <"$work/idle.game.pulse"

echo
echo "game: $game; medians of $runs runs (start-up ranges: game $(range <"$work/start.game") ms," \
  "bare $(range <"$work/start.bare") ms, ONScripter $(range <"$work/start.onscripter") ms)"
echo "chapter 1 played in ${chapter_s} s by the game, ${ons_s} s by ONScripter"
# Which runs of each lane were heard on the lane's null sink.
for ((lane = 0; lane < lanes; ++lane)); do
  for prog in game onscripter; do
    [ -f "$work/rss.$prog.$lane" ] || continue
    heard_runs=$(awk '$3 == "sound"' "$work/rss.$prog.$lane" | wc -l)
    echo "lane $((lane + 1)), $prog: sound heard in $heard_runs of $(wc -l <"$work/rss.$prog.$lane") runs"
  done
done
echo
echo "| measure | arnelia | ONScripter | bare Qt 6 window | ratio | aim |"
echo "|---|---|---|---|---|---|"
awk -v g="$(ms game)" -v o="$(ms onscripter)" -v b="$(ms bare)" 'BEGIN {
  printf "| start to the first window mapped | %d ms | %d ms | %d ms | %.2f× Qt | ≤ 1.1× Qt |\n", g, o, b, g / b }'
awk -v g="$(mib game)" -v o="$(mib onscripter)" -v b="$(mib bare)" 'BEGIN {
  printf "| peak RSS through chapter 1 | %.1f MiB | %.1f MiB | %.1f MiB (at rest) | %.2f× ONScripter | ≤ 0.9× ONScripter |\n", g, o, b, g / o }'
echo "| CPU while a message waits, SDL dummy audio | ${game_dummy} % | ${ons_dummy} % | — | — | 0.0 % |"
echo "| CPU while a message waits, PulseAudio (null sink) | ${game_pulse} % in the game + ${server_pulse} % in the server | — | — | — | 0.0 % + 0.0 % |"
