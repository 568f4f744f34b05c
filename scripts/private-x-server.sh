# Sourced by the scripts that show the window on a private X server. Makes a work folder
# ($work), keeps the processes started in $pids and ends them on exit (also removing $work and
# any paths in $also_remove), and offers start_private_x_server, wait_for and shows_ink.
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
# number to the given descriptor), and Qt pointed at it.
start_private_x_server() {
  local display_fd display_number
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  read -r -t "$2" -u "$display_fd" display_number
  export DISPLAY=":$display_number"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  # Under AddressSanitizer: libxkbcommon-x11 hands strndup names that are not NUL-terminated,
  # which strndup allows but strict string checks refuse. The checks stay on for everything else.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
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
