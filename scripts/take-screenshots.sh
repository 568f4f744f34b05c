#!/usr/bin/env bash
# Remakes the README's pictures: the main window and the Curves window after a build of
# tests/fixtures/measured-black-falls.den.txt, on a private X server with openbox and Tahoma.
# Usage: scripts/take-screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build}/bin/quendal-linearization")
fixture=$PWD/tests/fixtures/measured-black-falls.den.txt
readonly wait_seconds=30

source scripts/private-x-server.sh
prints=/tmp/prints  # a short path, as the window shows it under the build button
[ -e "$prints" ] && { echo "$prints is in the way"; exit 1; }
mkdir "$prints"
also_remove=("$prints")
start_private_x_server 1280x1024 "$wait_seconds"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done

(cd "$work" && exec "$program" "$fixture") >"$work/program.log" 2>&1 &
pids+=($!)
main=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Marrowick: ' | head -n1)
sleep 1
xdotool mousemove --sync --window "$main" 76 43 click 1  # Build Quendal File
timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Save Quendal Calibration Curves$' >/dev/null
xdotool key --delay 100 ctrl+a
xdotool type --delay 50 "$prints/densitometry_calibrationCurves"
xdotool key Return
sleep 2
import -window "$main" docs/main-window.png
xdotool windowactivate --sync "$main" key ctrl+k
curves=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Curves$' | head -n1)
sleep 2
import -window "$curves" docs/curves-window.png
echo "written: docs/main-window.png docs/curves-window.png"
