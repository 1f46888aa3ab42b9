#!/usr/bin/env bash
# Copies a story folder as one made on Windows would look: every folder and
# file name in upper case, and the sounds moved into SND/SE, named by the
# scripts with '\' and in another case ("1,se\Bell.wav").
# Usage: make_windows_story.sh FROM TO
set -euo pipefail
from="$1"
to="$2"
mkdir -p "$to/DAT" "$to/IMG" "$to/SND/SE"
for f in "$from"/dat/*; do cp "$f" "$to/DAT/$(basename "$f" | tr a-z A-Z)"; done
for f in "$from"/img/*; do cp "$f" "$to/IMG/$(basename "$f" | tr a-z A-Z)"; done
for f in "$from"/snd/*; do cp "$f" "$to/SND/SE/$(basename "$f" | tr a-z A-Z)"; done
# Sound lines are ASCII inside the CP932 scripts; change only those bytes.
for f in "$to"/DAT/*; do
  LC_ALL=C sed -i -E 's/^([12]),([a-z])([a-z]*)\.wav/\1,se\\\u\2\3.wav/' "$f"
done
