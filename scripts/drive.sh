# Sourced by the scripts that drive the running program under Xvfb with xdotool.

# Waits for the program's window, brings it to the front and prints its id.
activate_window() {
  local window
  window=$(xdotool search --sync --name "Binärbaum" | head -1)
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
