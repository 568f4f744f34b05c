#!/usr/bin/env bash
# The window as a screen reader meets it: the real program on a private X server (Xvfb) and a
# private session bus, with Qt's accessibility bridge on, its AT-SPI tree walked with pyatspi
# (tests/qt/accessibility_walk.py): roles, names and descriptions of the main window's controls
# and of the Curves window, and the error box's details, which must take the focus.
# Usage: accessibility_under_x_test.sh PROGRAM DENSITY_FILE
# Exits 77 (skipped) when Xvfb, xdotool, the session bus, the accessibility bus or pyatspi is
# missing.
set -euo pipefail
program=$1 density_file=$2
here=$(cd "$(dirname "$0")" && pwd)
readonly wait_seconds=60 bus_launcher=/usr/libexec/at-spi-bus-launcher
readonly caption='Marrowick: Convert Density to Quendal Linearization'

skip() { echo "SKIPPED: $* (scripts/setup.sh installs it)"; exit 77; }
for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$bus_launcher" ] || skip "at-spi2-core (the accessibility bus) is not installed"
# pyatspi lives in Debian's own Python, which another python3 on the PATH may not see.
python=""
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "pyatspi is not installed (python3-pyatspi)"

# Everything below on a session bus of its own, so no screen reader or bus of the machine's
# answers in place of ours.
if [ -z "${QUENDAL_PRIVATE_SESSION_BUS:-}" ]; then
  export QUENDAL_PRIVATE_SESSION_BUS=1
  exec dbus-run-session --config-file="$here/private_session_bus.conf" -- "$0" "$@"
fi

source "$here/../../scripts/private-x-server.sh"
fail() {
  echo "FAILED: $*"
  x_server_state
  [ -n "${program_pid:-}" ] && program_state "$program_pid"
  cat "$work"/*.log 2>/dev/null || true
  exit 1
}

start_private_x_server 1024x768 "$wait_seconds"
# The accessibility bus: the program and the walker find it through the session bus.
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start() {  # FILE: the program on FILE, its id in $program_pid
  "$program" "$1" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}

walk() {  # CHECK: walks the running program's tree
  "$python" "$here/accessibility_walk.py" "$1" "$program_pid" "$wait_seconds" ||
    fail "the $1 check failed"
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

shown() {  # TITLE
  xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

gone() {  # TITLE
  ! shown "$1"
}

cp "$density_file" "$work/ramps.den.txt"
start "$work/ramps.den.txt"
walk main-window  # waits until the file is loaded
echo "passed: every control of the main window has its role and name"
# Build (the save dialog cancelled), then show the curves. No window manager runs here, so the
# keyboard is given to the window directly.
window=$(xdotool search --onlyvisible --name "^$caption\$" | head -n1)
xdotool windowfocus --sync "$window" key ctrl+b
readonly save_title="Save Quendal Calibration Curves"
wait_for shown "$save_title" || fail "Ctrl+B asked for no file to save the curves in"
# Shown is not yet focused: without a window manager the dialog may get the keyboard after its
# window appears, and a key typed before that goes to the main window.
dialog=$(xdotool search --onlyvisible --name "^$save_title\$" | head -n1)
xdotool windowfocus --sync "$dialog" key Escape
wait_for gone "$save_title" || fail "Escape left the save dialog open"
xdotool windowfocus --sync "$window" key ctrl+k
walk curves-window
stop
echo "passed: the Curves window is a frame, its chart a chart described by the ramp report"
mkdir "$work/a folder"
start "$work/a folder"
walk error-box
stop
echo "passed: the error box's details take the focus"
