#!/usr/bin/env bash
# The window as a user meets it: a private X server (Xvfb) with a real window manager (openbox),
# typed at human speed and clicked with xdotool, its pixels read back with ImageMagick.
#  1. A file name typed into the open, import and save dialogs, matching a file there, then
#     Enter: the completion list must close with the dialog, so the next click on
#     "Build Quendal File" reaches the button (and opens the save dialog). Each dialog is titled
#     after its job.
#  2. With a very long density file name loaded, the Help button is drawn exactly as with a short
#     one, and a click at its centre reaches it (the help page is handed to the browser).
#  3. The Curves window's context menu opens from the Menu key and Shift+F10; Escape and Ctrl+W
#     close the window.
#  4. The main window from the keyboard: Ctrl+O opens, F1 is Help, the Menu key and Shift+F10
#     open the density text's menu.
# Usage: window_under_x_test.sh PROGRAM DENSITY_FILE MEASUREMENT_FILE
# Exits 77 (skipped) when the X tools are missing.
set -euo pipefail
program=$1 density_file=$2 measurement_file=$3

for tool in Xvfb openbox xdotool xwininfo import compare identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

readonly wait_seconds=60 typing_delay_ms=120
readonly caption='^Marrowick: Convert Density to Quendal Linearization$'
# Client coordinates at 96 DPI, from the window's control table.
readonly open_button='76 20' build_button='76 43' help_button='621 20'

source "$(dirname "$0")/../../scripts/private-x-server.sh"

# A failure shows what the X server, the window manager and the program said.
fail() {
  echo "FAILED: $*"
  x_server_state
  kill -0 "${openbox_pid:-0}" 2>/dev/null || echo "openbox has ended"
  [ -n "${program_pid:-}" ] && program_state "$program_pid"
  for log in "$work"/xvfb.log "$work"/openbox.log "$work"/program.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
  done
  exit 1
}

start_private_x_server 1024x768 "$wait_seconds"

# The window manager is up once it runs its start-up command: it names itself on the root window
# early in its start-up, before it manages windows.
openbox --sm-disable --startup "touch '$work/openbox-ready'" >"$work/openbox.log" 2>&1 &
pids+=($!)
openbox_pid=$!
wait_for test -e "$work/openbox-ready" || fail "openbox never started"

# The help page goes to this "browser", which only notes the address it was given.
cat >"$work/browser" <<EOF
#!/bin/sh
echo "\$1" >"$work/opened-address"
EOF
chmod +x "$work/browser"
export BROWSER="$work/browser"

find_shown() {  # TITLE_PATTERN: the first shown window so titled, in $found
  # One search at a time, each bounded, so that one stuck search cannot use up the whole wait.
  found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
  [ -n "$found" ]
}

start() {  # in the work folder, so the dialogs open there
  (cd "$work" && exec "$program" "$@") >"$work/program.log" 2>&1 &
  pids+=($!)
  program_pid=$!
  wait_for find_shown "$caption" || fail "the main window never appeared"
  window=$found
}

stop() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

click() {  # X Y in the window's client area
  xdotool mousemove --sync --window "$window" "$1" "$2" click 1
}

is_active() {  # WINDOW
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

press_in_main_window() {  # KEYS, typed as on the keyboard once the main window has it
  wait_for is_active "$window" || fail "the main window never got the keyboard"
  xdotool key "$1"
}

wait_for_dialog() {  # TITLE WHAT
  local dialog
  wait_for find_shown "^$1\$" || fail "$2"
  dialog=$found
  # As a user looks before typing: the window manager has given the dialog the keyboard.
  wait_for is_active "$dialog" || fail "the $1 dialog never got the keyboard"
}

none_shown() {  # TITLE
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

wait_until_gone() {  # TITLE
  wait_for none_shown "$1" || fail "the $1 dialog never closed"
}

wait_for_file_line() {  # PATTERN FILE
  wait_for grep -q "$1" "$2" 2>/dev/null
}

visible_windows() {  # how many windows of the program are shown
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l
}

more_windows_than() {  # COUNT
  [ "$(visible_windows)" -gt "$1" ]
}

type_and_accept() {  # NAME
  local before
  before=$(visible_windows)
  xdotool type --delay "$typing_delay_ms" "$1"
  # The completion list shows what matches: a window more.
  wait_for more_windows_than "$before" || fail "no completion list showed for $1"
  xdotool key Return
}

# The window drops input while it reads a file (a busy cursor shows): once the name label, empty
# in a window started without a file, shows ink, the reading is done and a click counts.
wait_until_read() {
  wait_for shows_ink "$window" "$name_label_row_rect" "$work/labels-read.png" ||
    fail "the window never drew the name of the file it read"
}

# 1. Typed names in both dialogs, then clicks on Build.
cp "$density_file" "$work/ramps.den.txt"
echo "to be replaced" >"$work/curves-out"
start
# shellcheck disable=SC2086
click $open_button
readonly open_title="Open Density File" save_title="Save Quendal Calibration Curves"
wait_for_dialog "$open_title" "the open dialog never appeared"
type_and_accept ramps.den.txt
wait_until_gone "$open_title"
wait_until_read
# shellcheck disable=SC2086
click $build_button
wait_for_dialog "$save_title" "a click on Build after the open dialog never reached it"
type_and_accept curves-out
wait_until_gone "$save_title"
wait_for_file_line 'cyan 17' "$work/curves-out" || { ls -la "$work"; fail "the typed save target was not written"; }
# shellcheck disable=SC2086
click $build_button
wait_for_dialog "$save_title" "a click on Build after the save dialog never reached it"
xdotool key Escape
wait_until_gone "$save_title"
stop
# The import's dialog, from Ctrl+I.
cp "$measurement_file" "$work/inkjet-ramps.txt"
start
press_in_main_window ctrl+i
wait_for_dialog "Import Measurements" "Ctrl+I never showed the import dialog"
type_and_accept inkjet-ramps.txt
wait_until_gone "Import Measurements"
wait_until_read
# shellcheck disable=SC2086
click $build_button
wait_for_dialog "$save_title" "a click on Build after the import dialog never reached it"
xdotool key Escape
wait_until_gone "$save_title"
stop
echo "passed: clicks reach Build after names typed into the open, import and save dialogs"

# 2. The Help button under a short and a very long density file name.
grab() {  # RECT OUTPUT: part of the window's client area
  import -window "$window" -crop "$1" +repage "$2"
}
differing_pixels() {  # A B
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

cp "$density_file" "$work/short.den.txt"
long_name=$(printf 'a-very-long-density-file-name-%.0s' {1..6})ramps.den.txt
cp "$density_file" "$work/$long_name"
for name in short.den.txt "$long_name"; do
  start "$work/$name"
  # The name label starts empty: once its row shows ink the window has painted what it opened.
  wait_for shows_ink "$window" "$name_label_row_rect" "$work/labels-$name.png" ||
    fail "the window never drew the name of $name"
  grab "$help_button_rect" "$work/help-$name.png"
  stop
done
[ "$(differing_pixels "$work/labels-short.den.txt.png" "$work/labels-$long_name.png")" != 0 ] ||
  fail "the long name was not drawn towards the Help button"
[ "$(differing_pixels "$work/help-short.den.txt.png" "$work/help-$long_name.png")" = 0 ] ||
  fail "the Help button looks different with a long density file name loaded"

start "$work/$long_name"
# shellcheck disable=SC2086
click $help_button
wait_for test -s "$work/opened-address" || true
# The help page where its host answers, else (offline) the manual the build made.
grep -qE '(/quendal-linearization.html|/manual/index.html)$' "$work/opened-address" 2>/dev/null ||
  fail "a click at the centre of Help did not reach it"
stop
echo "passed: the Help button is drawn whole and clickable with a long density file name"

# 3. The Curves window from the keyboard alone: the Menu key and Shift+F10 open the report's
#    menu (the report has the first focus while nothing is built), Escape and Ctrl+W close it.
fewer_windows_than() {  # COUNT
  [ "$(visible_windows)" -lt "$1" ]
}
open_curves() {
  # The window holds input back while it reads the file it was started with: wait until it
  # shows the file.
  wait_for shows_ink "$window" "$name_label_row_rect" "$work/labels-before-curves.png" ||
    fail "the window never drew the name of the file it opened"
  press_in_main_window ctrl+k
  wait_for_dialog Curves "Ctrl+K never showed the Curves window"
}
menu_opens_and_closes() {  # KEY
  local before
  before=$(visible_windows)
  xdotool key "$1"
  wait_for more_windows_than "$before" || fail "$1 opened no menu in the Curves window"
  xdotool key Escape
  wait_for fewer_windows_than "$((before + 1))" || fail "Escape did not close the menu $1 opened"
}
start "$work/short.den.txt"
open_curves
menu_opens_and_closes Menu
menu_opens_and_closes shift+F10
xdotool key Escape
wait_until_gone Curves
open_curves
xdotool key ctrl+w
wait_until_gone Curves
stop
echo "passed: the Curves window's menu opens from the keyboard, Escape and Ctrl+W close it"

# 4. The main window from the keyboard alone.
start "$work/short.den.txt"
press_in_main_window ctrl+o
wait_for_dialog "$open_title" "Ctrl+O never showed the open dialog"
xdotool key Escape
wait_until_gone "$open_title"
rm -f "$work/opened-address"
press_in_main_window F1
wait_for test -s "$work/opened-address" || fail "F1 did not hand the manual to the browser"
# The manual installed beside the program, with or without a network.
grep -q '/share/quendal-linearization/manual/index.html$' "$work/opened-address" ||
  fail "F1 opened $(cat "$work/opened-address"), not the manual beside the program"
press_in_main_window Tab  # from "Open Density File" to the density text
menu_opens_and_closes Menu
menu_opens_and_closes shift+F10
stop
echo "passed: Ctrl+O, F1, the Menu key and Shift+F10 in the main window"
