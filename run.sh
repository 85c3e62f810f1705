#!/usr/bin/env bash
# Builds the program (without the tests and benchmarks) and starts it; arguments go to the
# program (a tree file, --help, …).
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "baumdemo: no display here (DISPLAY is not set); to view it over VNC instead, run" \
       "QT_QPA_PLATFORM=vnc:size=1280x800 ./run.sh and connect a VNC viewer to port 5900." >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/ui/baumdemo "$@"
