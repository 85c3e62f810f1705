#!/usr/bin/env bash
# Builds the program (without the tests and benchmarks) and starts it; arguments go to the
# program (a tree file, --help, …). With --web, builds the web page instead, one file that opens
# by double-click, and serves it on http://127.0.0.1:8765/ (this machine only) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = --web ]; then
  scripts/install-deps.sh
  cmake --preset web >/dev/null
  cmake --build --preset web --target baumdemo_page
  mkdir -p build/web/site
  cp build/web/baumdemo.html build/web/site/index.html
  echo "baumdemo: the page is $PWD/build/web/baumdemo.html (open it by double-click, or copy it);"
  echo "baumdemo: served on http://127.0.0.1:8765/ until Ctrl+C."
  exec python3 -m http.server 8765 --bind 127.0.0.1 --directory build/web/site
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "baumdemo: no display here (DISPLAY is not set); to view it over VNC instead, run" \
       "QT_QPA_PLATFORM=vnc:size=1280x800 ./run.sh and connect a VNC viewer to port 5900." >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/ui/baumdemo "$@"
