#!/usr/bin/env bash
# A disk that fills up in the middle of a write, made with a file size limit
# of 1 KiB (SIGXFSZ ignored, so a write past it fails instead of ending the
# program): the program must fail, say EXPECTED, and leave no file cut short
# in WORK_FOLDER (a file at the limit is one).
# Usage: short_write.sh WORK_FOLDER EXPECTED PROGRAM ARGUMENT...
# WORK_FOLDER is made afresh and holds "input", 4000 bytes for the program
# to read.
set -u
work=$1 expected=$2
shift 2
rm -rf "$work" && mkdir -p "$work" && head -c 4000 /dev/zero > "$work/input" || exit 1
# Through a pipe, which no file size limit cuts short.
output=$( (trap '' XFSZ; ulimit -f 1; exec "$@") 2>&1 )
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
  echo "short_write.sh: $1 ended well although its files were cut short" >&2
  exit 1
fi
if ! grep -qF -- "$expected" <<< "$output"; then
  echo "short_write.sh: $1 did not say \"$expected\"" >&2
  exit 1
fi
cut=$(find "$work" -type f ! -name input -size +1023c)
if [ -n "$cut" ]; then
  printf 'short_write.sh: %s left files cut short:\n%s\n' "$1" "$cut" >&2
  exit 1
fi
