# Sourced by the scripts that show the window on a private X server. Makes a work folder
# ($work), keeps the processes started in $pids and ends them on exit (also removing $work and
# any paths in $also_remove), and offers start_private_x_server, x_server_state, wait_for and
# shows_ink.
# shellcheck shell=bash

work=$(mktemp -d)
pids=()
also_remove=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work" "${also_remove[@]}"
}
trap cleanup EXIT

# start_private_x_server WIDTHxHEIGHT SECONDS: Xvfb on a display it picks itself (it writes the
# number to the given descriptor once it takes clients), and Qt pointed at it. Ends the script
# when no display is named within SECONDS or the display takes no client.
# -noreset: by default the server resets when its last client leaves, and a client connecting
# meanwhile is refused; between the tools and the program here the count often drops to none.
start_private_x_server() {
  local display_fd display_number=""
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "$1x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  x_server_pid=$!
  pids+=("$x_server_pid")
  read -r -t "$2" -u "$display_fd" display_number || true
  exec {display_fd}>&-
  export DISPLAY=":$display_number"
  if [ -z "$display_number" ] || ! xdpyinfo >/dev/null 2>&1; then
    echo "FAILED: the private X server is not ready after $2 s; $(x_server_state)"
    cat "$work/xvfb.log"
    exit 1
  fi
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  # Under AddressSanitizer: libxkbcommon-x11 hands strndup names that are not NUL-terminated,
  # which strndup allows but strict string checks refuse. The checks stay on for everything else.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
}

# What a failure report says of the private X server: its display, whether it still runs and
# whether it takes a client now.
x_server_state() {
  local running=ended answers=no
  kill -0 "${x_server_pid:-0}" 2>/dev/null && running=running
  xdpyinfo >/dev/null 2>&1 && answers=yes
  echo "X server on display '$DISPLAY': $running, takes a client now: $answers"
  [ "$answers" = yes ] || return 0
  echo "its named windows, and whether each is shown:"
  xwininfo -root -tree 2>/dev/null | grep '"' | while read -r id rest; do
    echo "  $id $rest: $(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p')"
  done
}

# What a failure report says of a program it started: whether it still runs, and where each of
# its threads waits (a window that never shows is busy or stuck somewhere).
program_state() {  # PID
  if ! kill -0 "$1" 2>/dev/null; then
    echo "program (pid $1): ended"
    return
  fi
  echo "program (pid $1): running; its threads wait in:"
  for task in /proc/"$1"/task/*; do
    echo "  $(cat "$task/comm" 2>/dev/null): $(cat "$task/wchan" 2>/dev/null)"
  done
}

# Parts of the main window's client area at 96 DPI, from the window's control table.
readonly help_button_rect='44x25+599+8' name_label_row_rect='440x13+151+14'

# wait_for COMMAND...: polls every tenth of a second until COMMAND holds; fails after
# $wait_seconds (set by the caller), so a busy machine only makes it slower.
wait_for() {
  for _ in $(seq $((wait_seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# shows_ink WINDOW RECT OUTPUT: grabs RECT of WINDOW's client area into OUTPUT; holds when it is
# not all one colour, i.e. once the window has drawn something there.
shows_ink() {
  import -window "$1" -crop "$2" +repage "$3" 2>/dev/null && [ "$(identify -format '%k' "$3")" -gt 1 ]
}
