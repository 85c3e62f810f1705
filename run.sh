#!/usr/bin/env bash
# Builds the program (without the tests and benchmarks) and starts it; arguments go to the
# program (a tree file, --help, …). With --web, builds the web page instead, one file that opens
# by double-click, and serves it on http://127.0.0.1:8765/ (this machine only) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = --web ]; then
  scripts/install-deps.sh --web
  cmake --preset web >/dev/null
  cmake --build --preset web --target baumdemo_page
  mkdir -p build/web/site
  cp build/web/baumdemo.html build/web/site/index.html
  echo "baumdemo: the page is $PWD/build/web/baumdemo.html (open it by double-click, or copy it);"
  echo "baumdemo: served on http://127.0.0.1:8765/ until Ctrl+C."
  exec python3 -m http.server 8765 --bind 127.0.0.1 --directory build/web/site
fi

# Only the window needs a display: the help, the version and the options that write a file or
# print a table answer without one (as the program's own WithoutWindow in ui/main.cpp has it).
needs_display=true
for argument in "$@"; do
  case "$argument" in
    -h | "-?" | --help | --help-all | -v | --version | --export | --export=* | --tastbild | \
      --tastbild=* | --auswerten | --auswerten=*) needs_display=false ;;
  esac
done
if $needs_display && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "baumdemo: no display here (DISPLAY is not set); to view it over VNC instead, run" \
       "QT_QPA_PLATFORM=vnc:size=1280x800 ./run.sh and connect a VNC viewer to port 5900." >&2
  exit 1
fi
scripts/install-deps.sh --program
cmake --preset program >/dev/null
cmake --build --preset program
exec build/program/ui/baumdemo "$@"
