#!/usr/bin/env bash
# Starts the desktop program on a private X server (Xvfb) and waits until the X server has its
# window mapped under the program's caption: proof that it got as far as its first shown window.
# With a density file named, the window must stay free of error boxes; with a missing one, the
# "Error" box must appear over it, as a drop of that file would show it.
# Usage: check-shown-window.sh PROGRAM GOOD_DENSITY_FILE
set -euo pipefail
program=$1 good_file=$2

caption='^Marrowick: Convert Density to Quendal Linearization$'
readonly wait_seconds=30 settle_seconds=2

source "$(dirname "$0")/../scripts/private-x-server.sh"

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

wait_for_window() {  # NAME_PATTERN WHAT
  if ! timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$1" >/dev/null; then
    echo "FAILED: $2 never appeared; the program said:"; cat "$work/program.log"; exit 1
  fi
}

expect_no_error_box() {  # WHAT
  sleep "$settle_seconds"
  if xdotool search --onlyvisible --name '^Error$' >/dev/null; then
    echo "FAILED: an error box appeared $1"; exit 1
  fi
  kill -0 "$program_pid" 2>/dev/null || { echo "FAILED: the program ended $1"; exit 1; }
}

start
wait_for_window "$caption" "the main window"
expect_no_error_box "at a plain start"
stop
echo "shown: the main window at a plain start"

start "$good_file"
wait_for_window "$caption" "the main window with a density file named"
expect_no_error_box "for a good density file"
stop
echo "shown: the main window with $good_file opened"

start "$work/missing.den.txt"
wait_for_window "$caption" "the main window with a missing file named"
wait_for_window '^Error$' "the error box for a missing file"
stop
echo "shown: the error box for a missing density file"
