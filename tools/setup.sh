#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages.txt that are
# missing, as root with apt-get or through sudo. Called by play.sh, test.sh
# and the benchmark scripts.
# Usage: tools/setup.sh [--tests] [PACKAGE...]
#   without --tests only the [play] part of the list (building and playing),
#   with it the [test] part as well; PACKAGEs are installed besides.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
parts="play"
if [ "${1:-}" = "--tests" ]; then
  parts="play test"
  shift
fi
mapfile -t wanted < <(awk -v parts=" $parts " '
  /^[[:space:]]*(#|$)/ { next }
  /^\[[a-z]+\]$/ { part = substr($0, 2, length($0) - 2); next }
  index(parts, " " part " ") { print $1 }' "$here/debian-packages.txt")
if [ "$#" -gt 0 ]; then wanted+=("$@"); fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "error: these Debian packages are missing and neither root nor sudo is available to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
