#!/usr/bin/env bash
# Takes the README's pictures: the running program under Xvfb with openbox, maximised, after
# fifteen inserts typed as a user would; docs/tree.png is its client area alone.
# Needs: xvfb openbox xdotool imagemagick (apt-get install them first).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/drive.sh
trap stop_virtual_display EXIT
start_virtual_display :97
build/default/ui/baumdemo >/dev/null 2>&1 &
sleep 2
window=$(activate_window)
insert_keys 48 23 71 12 35 60 89 5 17 29 41 66 95 38 99
sleep 0.5
import -window root docs/screenshot.png
# The paint box: the window's client area below the menu bar.
menu_bar=20
x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
width=$(xwininfo -id "$window" | awk '/Width:/ {print $NF}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $NF}')
convert docs/screenshot.png -crop "${width}x$((height - menu_bar))+${x}+$((y + menu_bar))" \
  +repage docs/tree.png
xdotool key alt+F4
