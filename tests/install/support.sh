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
# game says it chose.
at_title() {
  local folder="$1"
  shift
  (cd "$folder" && ARNELIA_EXIT_AT_TITLE=1 timeout 60 "$@" 2>"$work/game.err") ||
    fail "$* from $folder ended with status $? ($(cat "$work/game.err"))"
}

# expect_line TEXT LINE: TEXT has LINE as one of its lines.
expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "expected the line '$2' in:
$1"
}
