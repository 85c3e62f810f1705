#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "baumdemo: no display here (DISPLAY is not set); to view it over VNC instead, run" \
       "QT_QPA_PLATFORM=vnc:size=1280x800 ./run.sh and connect a VNC viewer to port 5900." >&2
  exit 1
fi
exec build/default/ui/baumdemo
