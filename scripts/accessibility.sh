#!/usr/bin/env bash
# Hears the program as a screen reader would: starts it on a virtual display with the
# accessibility bus, inserts five keys and walks to one with the arrow keys, then reads the
# accessible tree over AT-SPI (scripts/read-accessible-tree.py).
# Needs: xvfb openbox xdotool dbus at-spi2-core python3-pyatspi, and a build (./run.sh or ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/drive.sh
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${BAUMDEMO_IN_SESSION:-}" ]; then
  exec env BAUMDEMO_IN_SESSION=1 dbus-run-session -- "$0" "$@"
fi
start_virtual_display :98
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 build/default/ui/baumdemo >/dev/null 2>&1 &
app=$!
activate_window >/dev/null
insert_keys 50 30 70 20 40
xdotool key Home Left Right
sleep 0.5
/usr/bin/python3 scripts/read-accessible-tree.py
kill "$app"
