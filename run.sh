#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
echo "baumdemo: the window is not built yet; only the data structures and their tests exist." >&2
exit 1
