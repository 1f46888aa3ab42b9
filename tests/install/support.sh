# Shared by the install tests: a temporary folder removed at exit, a
# headless environment of its own, and the checks' small vocabulary.
# Sourced; the test scripts set -euo pipefail themselves.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_DIRS="$work/no-data-dirs"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exit status 77 is what ctest is told to count as skipped.
need() {
  command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; exit 77; }
}

# Starts GAME (with its arguments) from FOLDER until its title menu is up,
# as the environment hook ARNELIA_EXIT_AT_TITLE lets it; prints what the
# game says it chose and whether each module it carries loads.
at_title() {
  local folder="$1"
  shift
  (cd "$folder" && ARNELIA_EXIT_AT_TITLE=1 timeout 60 "$@" 2>"$work/game.err") ||
    fail "$* from $folder ended with status $? ($(cat "$work/game.err"))"
}

# plays_sound FOLDER GAME...: the game, started from FOLDER, plays its
# story's snd/knock.wav at the title menu through SDL's disk driver, and the
# file the driver writes holds the knock, not silence.
plays_sound() {
  local folder="$1"
  shift
  local raw="$work/knock.raw"
  rm -f "$raw"
  local out
  out="$(cd "$folder" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" ARNELIA_EXIT_AT_TITLE=knock.wav \
    timeout 60 "$@" 2>"$work/game.err")" || fail "$* from $folder ended with status $? ($(cat "$work/game.err"))"
  expect_line "$out" "sound module: built in, loaded"
  expect_line "$out" "sound knock.wav: played on the audio device"
  [ -f "$raw" ] || fail "$*: SDL's disk driver wrote nothing ($(cat "$work/game.err"))"
  # Samples above 1 % of full scale, of the 16-bit ones the driver wrote.
  local loud
  loud="$(od -An -v -td2 -w2 "$raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 300) n++ } END { print n + 0 }')"
  [ "$loud" -gt 1000 ] || fail "$*: the sound written by SDL's disk driver is silent ($loud loud samples)"
}

# expect_modules_load TEXT: the game's report at its title menu (TEXT) says
# that each module it carries loads.
expect_modules_load() {
  local module
  for module in "sound module" "controller module" "speech module"; do
    expect_line "$1" "$module: built in, loaded"
  done
}

# expect_line TEXT LINE: TEXT has LINE as one of its lines.
expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "expected the line '$2' in:
$1"
}
