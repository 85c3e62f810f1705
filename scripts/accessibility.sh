#!/usr/bin/env bash
# Hears the program as a blind user does: starts it on a virtual display with the accessibility
# bus and a real screen reader (Orca, speaking German through speech-dispatcher and espeak-ng,
# its sound going to a file), inserts five keys and walks to one with the arrow keys, reads the
# accessible tree over AT-SPI (scripts/read-accessible-tree.py), then runs the commands whose
# outcome a screen reader should speak and prints what Orca said for them. Last, twenty searches
# check that the focus lands on the key found, after the picture's own focus, every time. Then the
# measures (Ctrl+K) and a search stepped with the algorithm's panel. What was heard is compared
# with the transcript heard last, docs/orca/<run>.txt (scripts/compare-transcript.py).
#
#   scripts/accessibility.sh           the demonstration, as above
#   scripts/accessibility.sh --ueben   practice instead: set 13 (every kind of question) done by
#                                      keyboard alone with planned mistakes, the result saved, a
#                                      follow-up set, two classmates' sets saved, and the three
#                                      results evaluated
#   scripts/accessibility.sh --web     the web page in Chromium (from its file) instead of the
#                                      desktop's window: the same keys, what Orca says of them,
#                                      practice's newer kinds, and a big tree on its canvas
# Needs: xvfb openbox xdotool dbus at-spi2-core python3-pyatspi orca speech-dispatcher
#        speech-dispatcher-espeak-ng espeak-ng, and a build (./run.sh or ./test.sh); for --web,
#        chromium and the page (./test.sh or ./run.sh --web).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/drive.sh
# The German program, whatever this machine's locale.
export LANGUAGE=de
mode=demonstration
case "${1:-}" in
  "") ;;
  --ueben) mode=practice ;;
  --web) mode=web ;;
  *) echo "usage: scripts/accessibility.sh [--ueben | --web]" >&2; exit 2 ;;
esac
# What is heard is compared with what was heard last (docs/orca/), and where they differ is
# printed; the run fails then. The transcript heard now stays in build/orca/.
if [ -z "${BAUMDEMO_HEARING:-}" ]; then
  mkdir -p build/orca
  heard=build/orca/$mode.txt
  set +e
  BAUMDEMO_HEARING=1 "$0" "$@" | tee "$heard"
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || exit "$status"
  exec scripts/compare-transcript.py "docs/orca/$mode.txt" "$heard"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${BAUMDEMO_IN_SESSION:-}" ]; then
  exec env BAUMDEMO_IN_SESSION=1 dbus-run-session -- "$0" "$@"
fi

# A home of its own: Orca's and speech-dispatcher's settings, and the sound as a file.
home=$(mktemp -d)
export HOME=$home
speechd_pid_file=$home/speech-dispatcher.pid
# Ends only the speech-dispatcher this script started, by its process id; one the user runs
# stays.
stop_speech() {
  if [ -s "$speechd_pid_file" ]; then kill "$(cat "$speechd_pid_file")" 2>/dev/null || true; fi
}
trap 'stop_speech; stop_virtual_display; rm -rf "$home"' EXIT
log=$home/orca.log
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default { type file slave.pcm "null" file "$home/speech.raw" format "raw" }
ALSA
mkdir -p "$HOME/.config/speech-dispatcher"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'SPEECHD'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultLanguage "de"
SPEECHD

start_virtual_display :98
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
speech-dispatcher --run-daemon --pid-file "$speechd_pid_file" \
  --config-dir "$HOME/.config/speech-dispatcher" >/dev/null 2>&1
# Orca speaks its own words in German where the machine has the locale (as root:
# localedef -i de_DE -f UTF-8 de_DE.UTF-8).
orca_lang=C.UTF-8
if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then orca_lang=de_DE.UTF-8; fi
LANG=$orca_lang LANGUAGE=de orca --replace --debug-file="$log" >/dev/null 2>&1 &
orca=$!
sleep 5
# What is spoken from here on.
mark() { echo "=== $1" >>"$home/marks"; sleep "${2:-2}"; date +%H:%M:%S.%N >>"$home/marks"; }
: >"$home/marks"
trials=

if [ "$mode" = practice ]; then
  start=$(date +%H:%M:%S.%N)
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 build/default/ui/baumdemo --ueben 13 \
    >/dev/null 2>&1 &
  app=$!
  activate_window >/dev/null
  mark "baumdemo --ueben 13" 3
  # Presses the keys of an answer; a key written "~Left" only walks the picture and is not
  # marked. With $label empty, nothing is marked (a classmate's set).
  answer() {
    local key
    for key in "$@"; do
      if [[ $key == "~"* ]]; then
        xdotool key "${key#"~"}"
        sleep 0.15
      elif [ -n "$label" ]; then
        xdotool key "$key"
        mark "$label: $key" 1.2
      else
        xdotool key "$key"
        sleep 0.3
      fi
    done
  }
  # Saves the result shown (Ctrl+S, the file's name typed into the dialog); the companion for
  # the evaluation goes beside it.
  save_result() {
    press_chord ctrl s
    sleep 1.5
    xdotool type "$home/klasse/$1.txt"
    xdotool key Return
    sleep 1
  }
  mkdir -p "$home/klasse"
  # Set 13 has every kind of question. Anna's answers: the count of a balanced tree for a chain,
  # the other rule's key first, a search with every side swapped, an insert right, "ist ein
  # Suchbaum" for a tree that is none, a child before the root, a check right, an insert with
  # every turn taken from the root, a traversal begun with pre-order's key, an insert order right.
  # Return after each question goes on.
  anna=(
    "4 Return"
    "~Home ~Right Return Delete Return"
    "Right Right Left Left Left Return Return"
    "Right Left Left Left Left Return Return"
    "Delete Return"
    "~Home ~Left Return ~Home ~Left Return ~Home ~Left ~Left Return ~Home ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right ~Left Return ~Home ~Left ~Left ~Right ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return Return"
    "Delete Return"
    "Right Right Right Right Right Return Return"
    "~Home Return ~Home ~Left ~Right ~Left ~Left Return ~Home ~Left ~Right ~Left Return ~Home ~Left ~Right ~Left ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home Return ~Home ~Right ~Left Return ~Home ~Right Return ~Home ~Right ~Right Return Return"
    "~Home Return ~Home ~Left Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home ~Right Return ~Home ~Right ~Left Return ~Home ~Right ~Right Return Return"
  )
  for question in "${!anna[@]}"; do
    label="Frage $((question + 1))"
    answer ${anna[question]}
  done
  save_result anna
  mark "Strg+S: anna.txt" 1
  # The follow-up set from Anna's mistakes, its first question answered.
  press_chord alt w
  mark "Alt+W: Weiter üben" 3
  label="Weiter 1, Frage 1"
  answer 5
  xdotool key Escape
  mark "Esc" 3
  # Two classmates do set 13 on the same machine (not written out): Ben all right, Cem with an
  # insert mirrored and a key before its parent.
  ben=(
    "9 Return"
    "~Home ~Left ~Right ~Right ~Right Return Delete Return"
    "Left Left Right Right Right Return Return"
    "Right Left Left Left Left Return Return"
    "~Home ~Right ~Left ~Right Return Return"
    "~Home Return ~Home ~Left Return ~Home ~Left ~Left Return ~Home ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right ~Left Return ~Home ~Left ~Left ~Right ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return Return"
    "Delete Return"
    "Right Left Right Right Left Return Return"
    "~Home ~Left Return ~Home ~Left ~Right ~Left ~Left Return ~Home ~Left ~Right ~Left Return ~Home ~Left ~Right ~Left ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home Return ~Home ~Right ~Left Return ~Home ~Right Return ~Home ~Right ~Right Return Return"
    "~Home Return ~Home ~Left Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home ~Right Return ~Home ~Right ~Left Return ~Home ~Right ~Right Return Return"
  )
  cem=(
    "9 Return"
    "~Home ~Left ~Right ~Right ~Right Return Delete Return"
    "Left Left Right Right Right Return Return"
    "Left Right Right Right Right Return Return"
    "~Home ~Right ~Left ~Right Return Return"
    "~Home Return ~Home ~Left Return ~Home ~Left ~Left Return ~Home ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Left Return ~Home ~Left ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right Return ~Home ~Left ~Left ~Right ~Left Return ~Home ~Left ~Left ~Right ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return Return"
    "Delete Return"
    "Right Left Right Right Left Return Return"
    "~Home ~Left Return ~Home ~Left ~Right ~Left ~Left Return ~Home ~Left ~Right ~Left Return ~Home ~Left ~Right ~Left ~Right Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home Return ~Home ~Right ~Left Return ~Home ~Right Return ~Home ~Right ~Right Return Return"
    "~Home ~Left Return ~Home ~Left Return ~Home ~Left ~Right Return ~Home ~Left ~Right ~Right Return ~Home ~Left ~Right ~Right ~Right Return ~Home ~Right Return ~Home ~Right ~Left Return ~Home ~Right ~Right Return Return"
  )
  label=
  for student in ben cem; do
    press_chord ctrl u
    sleep 1
    xdotool type 13
    xdotool key Return
    sleep 2
    declare -n keys=$student
    for question in "${!keys[@]}"; do answer ${keys[question]}; done
    unset -n keys
    save_result "$student"
    xdotool key Escape
    sleep 2
  done
  mark "(Ben und Cem üben Aufgabe 13)" 1
  # The teacher reads the three results: the picture's menu, Baum (a), Ergebnisse auswerten (e);
  # the folder typed, then the three files.
  press_chord shift F10
  sleep 0.5
  xdotool key a
  sleep 0.4
  xdotool key e
  sleep 1.5
  xdotool type "$home/klasse/"
  xdotool key Return
  sleep 0.8
  xdotool type '"anna.tsv" "ben.tsv" "cem.tsv"'
  xdotool key Return
  mark "Ergebnisse auswerten: anna.tsv, ben.tsv, cem.tsv" 4
  for row in 1 2 3; do
    xdotool key Down
    mark "Pfeil runter" 1.2
  done
  xdotool key Escape
  mark "Esc" 3
  # One more key in the demonstration, so that Orca's log holds all it said before it quits.
  xdotool key Home
  mark "Pos1" 4
elif [ "$mode" = web ]; then
  # The page as a student opens it from a stick: its file, in a browser of its own profile, with
  # its accessibility on for the screen reader. (As root Chromium runs only without its sandbox.)
  sandbox=()
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  chromium "${sandbox[@]}" --user-data-dir="$home/chromium" --no-first-run --disable-gpu \
    --force-renderer-accessibility --lang=de-DE --accept-lang=de-DE,de --window-size=1000,700 \
    "file://$PWD/build/web/baumdemo.html" >/dev/null 2>&1 &
  app=$!
  activate_window >/dev/null
  sleep 3
  insert_keys 50 30 70 20 40
  start=$(date +%H:%M:%S.%N)
  command_key() {  # F-key, text, then Enter
    xdotool key "$1"
    sleep 0.5
    xdotool key ctrl+a
    xdotool type "$2"
    xdotool key Return
    sleep 0.8
  }
  command_key F4 35; mark "Einfügen 35"
  command_key F4 40; mark "Einfügen 40 (schon im Baum)"
  command_key F5 40; xdotool key Return; sleep 0.3; mark "Suchen 40 (Meldung mit OK geschlossen)"
  command_key F5 99; mark "Suchen 99"
  command_key F3 30; mark "Löschen 30"
  xdotool key Up; sleep 0.3; mark "Pfeil hoch"
  xdotool key Home Up; sleep 0.3; mark "Pfeil hoch an der Wurzel"
  xdotool key Left; sleep 0.3; mark "Pfeil links"
  xdotool key w; mark "W"
  press_chord ctrl z; mark "Strg+Z"
  press_chord ctrl y; mark "Strg+Y"
  command_key F4 x7y; mark "Einfügen x7y"
  xdotool key Return; sleep 0.5; mark "Fehlermeldung mit OK geschlossen"
  # Practice from a link: set 13's newer kinds answered by keyboard, and the controls a finger
  # uses reached by Tab: "Antwort: keiner" and "Antwort: nichts" in a delete, "Üben beenden".
  press_chord ctrl l
  xdotool type "file://$PWD/build/web/baumdemo.html#ueben=13"
  xdotool key Return
  sleep 3
  mark "Aufgabe 13 über ihren Link"
  tabs() {  # one Tab after the other, each heard before the next
    for ((i = 0; i < $1; ++i)); do xdotool key Tab; sleep 0.6; done
  }
  xdotool type 9; sleep 0.5; mark "Frage 1 (Vergleiche): 9"
  xdotool key Return; sleep 0.5; mark "Frage 1: Eingabetaste"
  tabs 3; mark "Frage 2 (Löschen): Tab zu „Antwort: keiner“"
  xdotool key Return; sleep 0.8; mark "Frage 2: Eingabetaste"
  tabs 3; mark "Frage 2, alte Stelle: Tab zu „Antwort: nichts“"
  xdotool key Return; sleep 0.8; mark "Frage 2, alte Stelle: Eingabetaste"
  tabs 2; mark "Tab zu „Üben beenden“"
  xdotool key Return; sleep 1.5; mark "Üben beenden: Eingabetaste"
  # Set 10 from its link: a search tree check answered by its control, then an order of inserts
  # key by key on the picture.
  press_chord ctrl l
  xdotool type "file://$PWD/build/web/baumdemo.html#ueben=10"
  xdotool key Return
  sleep 3
  mark "Aufgabe 10 über ihren Link"
  tabs 3; mark "Frage 1 (Suchbaum?): Tab zu „Antwort: ein Suchbaum“"
  xdotool key Return; sleep 0.8; mark "Frage 1: Eingabetaste"
  xdotool key Return; sleep 0.8; mark "Weiter zu Frage 2 (Reihenfolge)"
  xdotool key Return; sleep 0.8; mark "Frage 2: Eingabetaste an der Wurzel"
  xdotool key Left; sleep 0.5; mark "Frage 2: Pfeil links"
  xdotool key Return; sleep 0.8; mark "Frage 2: Eingabetaste"
  tabs 2; mark "Tab zu „Üben beenden“ (2)"
  xdotool key Return; sleep 1.5; mark "Üben beenden: Eingabetaste (2)"
  # A big tree, drawn on a canvas: made in one step (Baum → Baum erzeugen …, 600 keys, number
  # 4711), its items heard as any tree's and walked by keyboard.
  press_chord shift F10; sleep 0.6
  for key in b Return Down Down Down Return; do xdotool key "$key"; sleep 0.4; done
  xdotool key ctrl+a; xdotool type 600
  xdotool key Tab Tab ctrl+a; xdotool type 4711
  xdotool key Return; sleep 2; mark "Baum erzeugen: 600 Schlüssel, Nummer 4711"
  xdotool key Home; sleep 0.6; mark "Pos1 im großen Baum"
  xdotool key Left; sleep 0.6; mark "Pfeil links im großen Baum"
  xdotool key Right; sleep 0.6; mark "Pfeil rechts im großen Baum"
else
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 build/default/ui/baumdemo >/dev/null 2>&1 &
app=$!
activate_window >/dev/null
insert_keys 50 30 70 20 40
xdotool key Home Left Right
sleep 0.5
/usr/bin/python3 scripts/read-accessible-tree.py

command_key() {  # F-key, text, then Enter; a found key's message box is closed with Enter too
  xdotool key "$1"
  sleep 0.4
  xdotool key ctrl+a
  xdotool type "$2"
  xdotool key Return
  sleep 0.6
}
start=$(date +%H:%M:%S.%N)
command_key F4 35; mark "Einfügen 35"
command_key F4 40; mark "Einfügen 40 (schon im Baum)"
command_key F5 40; xdotool key Return; sleep 0.3; mark "Suchen 40 (Meldung mit OK geschlossen)"
command_key F5 99; mark "Suchen 99"
command_key F3 30; mark "Löschen 30"
xdotool key Home Up; sleep 0.3; mark "Pfeil hoch an der Wurzel"
press_chord ctrl c; mark "Strg+C"
# Undo and redo: three inserts, a delete of a key with two children (35 moves up), taken back
# twice and made once again.
for key in 44 22 66; do command_key F4 "$key"; done
command_key F3 40; mark "Löschen 40"
press_chord ctrl z; mark "Strg+Z"
press_chord ctrl z; mark "Strg+Z (noch einmal)"
press_chord ctrl y; mark "Strg+Y"
# The tools for the lesson: the measures, then a search stepped with the algorithm beside the
# picture ("Schritt für Schritt" and "Algorithmus zeigen" turned on through the picture's menu).
press_chord ctrl k; mark "Strg+K (Kennzahlen)"
xdotool key Return; sleep 0.5
picture_menu() {  # the picture's menu from the keyboard, then the access keys given
  press_chord shift F10
  sleep 0.5
  local key
  for key in "$@"; do xdotool key "$key"; sleep 0.4; done
  sleep 0.5
}
picture_menu s; mark "Schritt für Schritt eingeschaltet"
picture_menu i l; mark "Algorithmus zeigen eingeschaltet"
command_key F5 44; xdotool key Return; sleep 0.3; mark "Suchen 44 (Meldung mit OK geschlossen)"
for step in 1 2 3; do xdotool key space; sleep 0.3; mark "Leertaste ($step)"; done
xdotool key BackSpace; sleep 0.3; mark "Rücktaste"

# Twenty searches: each time the key found is spoken after the tree, and its outcome after it.
trials=$(date +%H:%M:%S.%N)
keys=(50 20 70 40 35)
for trial in $(seq 0 19); do
  command_key F5 "${keys[trial % 5]}"
  xdotool key Return
  sleep 0.8
done
fi
# Orca works through what is queued before it quits: after a whole set, that takes a while.
if [ "$mode" = practice ]; then sleep 12; else sleep 3; fi
# Orca writes the rest of its log as it quits.
orca --quit >/dev/null 2>&1 || kill -INT "$orca" 2>/dev/null || true
sleep 2
kill "$app"
stop_speech

# Orca's log is complete only now that it has quit.
/usr/bin/python3 - "$log" "$home/marks" "$start" <<'PY'
import re, sys
log, marks, start = sys.argv[1], sys.argv[2], sys.argv[3]
spoken = []
for line in open(log, encoding="utf-8", errors="replace"):
    found = re.match(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*\{", line)
    # Orca's echo of the keys typed ends in a blank; the rest is what it says of the program.
    if found and not found.group(2).endswith(" "):
        spoken.append((found.group(1), found.group(2)))
lines = open(marks, encoding="utf-8").read().split("\n")
previous = start
for name, until in zip(lines[0::2], lines[1::2]):
    print(name.removeprefix("=== ") + ":")
    # A stretch in brackets is done but not written out.
    for when, text in ([] if name.startswith("=== (") else spoken):
        if previous[:15] < when[:15] <= until[:15]:
            print("    " + text)
    previous = until
PY
[ -n "$trials" ] || exit 0
/usr/bin/python3 - "$log" "$trials" <<'PY'
import re, sys
spoken = [m.group(2) for m in (re.match(r"(\S+) - SPEECH OUTPUT: '(.*)'\s*\{", l)
          for l in open(sys.argv[1], encoding="utf-8", errors="replace"))
          if m and m.group(1)[:15] > sys.argv[2][:15]]
landed = trials = 0
for i, text in enumerate(spoken):
    found = re.match(r"(?:notification|Benachrichtigung) (\S+) gefunden", text)
    if not found:
        continue
    trials += 1
    # Between the tree and the outcome, the key found is spoken with its own name.
    before = spoken[max(0, i - 4):i]
    landed += any(t.startswith("Binärbaum ") for t in before) and f"{found.group(1)}." in before
print(f"focus on the key found after the search: {landed} of {trials}")
PY
