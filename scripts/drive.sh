# Sourced by the scripts that drive the running program under Xvfb with xdotool.

# Starts a virtual screen of 1280 x 800 on the display given (":97") with openbox as its window
# manager, and makes it this script's DISPLAY. stop_virtual_display ends both (openbox with the
# screen it runs on); a script calls it as it exits.
start_virtual_display() {
  Xvfb "$1" -screen 0 1280x800x24 >/dev/null 2>&1 &
  virtual_display=$!
  sleep 1
  export DISPLAY=$1
  openbox >/dev/null 2>&1 &
  sleep 1
}

stop_virtual_display() {
  kill "${virtual_display:-}" 2>/dev/null || true
}

# Waits for the program's window, brings it to the front and prints its id.
activate_window() {
  local window
  window=$(xdotool search --sync --name "Binärbaum|Binary Tree" | head -1)
  xdotool windowactivate --sync "$window"
  echo "$window"
}

# Inserts each key as a user does: F4, the suggestion replaced by the key, Enter.
insert_keys() {
  local key
  for key in "$@"; do
    xdotool key F4
    sleep 0.3
    xdotool key ctrl+a
    xdotool type "$key"
    xdotool key Return
    sleep 0.2
  done
}

# Presses a key with a modifier held, with a person's timing: Qt drops a chord sent in one burst.
press_chord() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool key "$2"
  sleep 0.05
  xdotool keyup "$1"
}
