#!/usr/bin/env bash
# The manual pages format without a warning from groff or man, and show
# their name line.
# Usage: man_test.sh PAGE...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/support.sh"
need groff
need man
for page in "$@"; do
  # A page that says it is UTF-8 (the Japanese ones) is formatted for a
  # UTF-8 terminal, as man does in such a locale.
  device=()
  [[ "$(head -n 1 "$page")" == *'coding: UTF-8'* ]] && device=(-K utf8 -Tutf8)
  warnings="$(groff "${device[@]}" -man -ww -z "$page" 2>&1)" || fail "groff on $page: $warnings"
  [ -z "$warnings" ] || fail "groff on $page: $warnings"
  shown="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")" || fail "man -l $page: $(cat "$work/man.err")"
  [ ! -s "$work/man.err" ] || fail "man -l $page: $(cat "$work/man.err")"
  name="$(basename "$page" | sed -E 's/\.[0-9]$//')"
  grep -qE "^ +$name +- " <<<"$shown" || fail "$page shows no name line"
done
echo "manual pages: ok"
