#!/usr/bin/env bash
# Starts the desktop program on a private X server (Xvfb) and waits until the X server has its
# window mapped under the program's caption: proof that it got as far as its first shown window.
# With a density file named, the window must draw the file's name and stay free of error boxes;
# with a missing one, the "Error" box must appear over it, as a drop of that file would show it.
# Every wait is for a state (a window mapped, a part of it drawn), never for a fixed time.
# Usage: check-shown-window.sh PROGRAM GOOD_DENSITY_FILE
set -euo pipefail
program=$1 good_file=$2

caption='^Marrowick: Convert Density to Quendal Linearization$'
readonly wait_seconds=60

source "$(dirname "$0")/../scripts/private-x-server.sh"

fail() {
  { echo "FAILED: $*"; x_server_state; echo "the program said:"; cat "$work/program.log"; } >&2
  exit 1
}

start_private_x_server 1024x768 "$wait_seconds"

start() {
  "$program" "$@" >"$work/program.log" 2>&1 &
  pids+=($!)
  program_pid=$!
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

wait_for_window() {  # NAME_PATTERN WHAT: prints the window's id
  timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$1" | head -n1 ||
    fail "$2 never appeared"
}

wait_for_drawn() {  # WINDOW RECT WHAT
  wait_for shows_ink "$1" "$2" "$work/drawn.png" || fail "the window never drew $3"
}

expect_no_error_box() {  # WHAT
  if xdotool search --onlyvisible --name '^Error$' >/dev/null; then
    fail "an error box appeared $1"
  fi
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended $1"
}

start
window=$(wait_for_window "$caption" "the main window")
wait_for_drawn "$window" "$help_button_rect" "its Help button"
expect_no_error_box "at a plain start"
stop
echo "shown: the main window at a plain start"

# The name label starts empty: once it shows ink, the file named has been read and opened.
start "$good_file"
window=$(wait_for_window "$caption" "the main window with a density file named")
wait_for_drawn "$window" "$name_label_row_rect" "the name of the density file it opened"
expect_no_error_box "for a good density file"
stop
echo "shown: the main window with $good_file opened"

start "$work/missing.den.txt"
wait_for_window "$caption" "the main window with a missing file named" >/dev/null
wait_for_window '^Error$' "the error box for a missing file" >/dev/null
stop
echo "shown: the error box for a missing density file"
