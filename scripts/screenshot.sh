#!/usr/bin/env bash
# Takes the pictures of the README and the handbook: the running program under Xvfb with
# openbox, maximised, after fifteen inserts typed as a user would; docs/tree.png is its client
# area alone; and docs/algorithm.png, the algorithm beside the picture; docs/practice.png, a
# practice question; docs/english.png, the same question in English; and the worksheet of set
# 4711 with its solution.
# Needs: xvfb openbox xdotool imagemagick (apt-get install them first).
set -euo pipefail
cd "$(dirname "$0")/.."
# The pictures are of the German program, whatever this machine's locale.
export LANGUAGE=de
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

# docs/algorithm.png: the algorithm's panel beside the picture, a delete of a key with two
# children stepped halfway (the picture is the tree after the delete, the path over it), with
# options of its own: the user's stay as they are.
config=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$config"' EXIT
printf '%s\n' 50 30 70 20 40 60 80 35 45 33 38 >"$config/baum.txt"
XDG_CONFIG_HOME=$config build/default/ui/baumdemo "$config/baum.txt" >/dev/null 2>&1 &
sleep 2
activate_window >/dev/null
picture_menu() {  # the picture's menu from the keyboard, then the access keys given
  press_chord shift F10
  sleep 0.5
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.4
  done
  sleep 0.3
}
picture_menu e    # Weg zeigen
picture_menu s    # Schritt für Schritt
picture_menu i l  # Bild, Algorithmus zeigen
xdotool key F3
sleep 0.4
xdotool key ctrl+a
xdotool type 35
xdotool key Return
sleep 0.5
xdotool key space
sleep 0.2
xdotool key space
sleep 0.5
import -window root docs/algorithm.png
xdotool key alt+F4

# docs/practice.png: practice, set 2, its first question ("Wo wird 72 eingefügt?") two steps
# down the way, the second step answered wrong and the right one taken; docs/english.png, the
# same in English. Each with options of its own: the ones above (the algorithm beside the
# picture) stay out of it.
practice_picture() {  # the picture's file, then the program's options
  local picture=$1
  shift
  sleep 1
  XDG_CONFIG_HOME=$config/$(basename "$picture" .png) build/default/ui/baumdemo "$@" --ueben 2 \
    >/dev/null 2>&1 &
  sleep 2
  activate_window >/dev/null
  xdotool key Left
  sleep 0.3
  xdotool key Left
  sleep 0.5
  import -window root "$picture"
  xdotool key alt+F4
}
practice_picture docs/practice.png
practice_picture docs/english.png --sprache en

# docs/worksheet.png and docs/solution.png: set 4711's worksheet, its first page and its solution,
# as poppler renders the PDF the program writes without a window (needs poppler-utils).
sheet=$(mktemp -d)
build/default/ui/baumdemo --arbeitsblatt 4711 "$sheet/blatt.pdf" 2>/dev/null
pdftoppm -png -r 72 -singlefile -f 1 -l 1 "$sheet/blatt.pdf" docs/worksheet
last=$(pdfinfo "$sheet/blatt.pdf" | awk '/^Pages:/ {print $2}')
pdftoppm -png -r 72 -singlefile -f "$last" -l "$last" "$sheet/blatt.pdf" docs/solution
rm -rf "$sheet"
