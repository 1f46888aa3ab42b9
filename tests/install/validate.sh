#!/usr/bin/env bash
# Runs a validator on a file, skipped (status 77) when it is not installed.
# Usage: validate.sh TOOL ARGUMENT...
set -euo pipefail
command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; exit 77; }
exec "$@"
