#!/usr/bin/env bash
# The window with a large density file: how soon it answers a close, asked at several moments
# while the file is read and shown, and its peak memory. On a private Xvfb display with a window
# manager (openbox), the window is started with a density file of SIZE_MB megabytes (60 unless
# told; the read limit is 64), made here: a valid file of 17 patches per ink followed by comment
# lines. For each delay it starts the program, waits, reads its peak memory (VmHWM), asks openbox
# to close the window (Alt+F4) and measures until the process has ended. Goal: every close
# answered within a second. Builds PRESET (release unless told) first, or runs PROGRAM as given
# (another build, to compare).
#   bench/large_file_close.sh     SIZE_MB=20 PRESET=dev bench/large_file_close.sh
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb=${SIZE_MB:-60}
preset=${PRESET:-release}
delays=${DELAYS:-"0.3 0.6 0.9 1.2 1.5 2.0 3.0 5.0"}
goal_seconds=1.0

if [ -z "${QUENDAL_BENCH_XVFB:-}" ]; then
    QUENDAL_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

window=${PROGRAM:-}
if [ -z "$window" ]; then
    scripts/setup.sh
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target quendal-linearization -j2 >/dev/null
    build_dir=$PWD/build-$preset
    [ "$preset" = dev ] && build_dir=$PWD/build
    window=$build_dir/bin/quendal-linearization
    label="$preset build"
else
    label=$window
fi

work=$(mktemp -d)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

file=$work/large.den.txt
{
    cat examples/ramps-17.den.txt
    line="# a comment line after the data, as some instruments' exports carry them: 0000000000"
    yes "$line" | head -c $((size_mb * 1024 * 1024)) || true  # yes ends on a closed pipe
} >"$file"

now() { date +%s.%N; }
for ((tries = 0; tries < 50; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

worst=0
echo "A $(($(stat -c %s "$file") / 1024 / 1024)) MB density file, $label:"
for delay in $delays; do
    "$window" "$file" >/dev/null 2>&1 &
    pid=$!
    shown=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name Marrowick | head -n1)
    sleep "$delay"
    peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
    xdotool windowactivate --sync "$shown" >/dev/null 2>&1 || true
    asked=$(now)
    xdotool key alt+F4
    for ((waited = 0; waited < 3000; waited++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    answered=$(awk -v a="$asked" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        answered=never
    fi
    wait "$pid" 2>/dev/null || true
    printf "  close asked %4s s after the window showed: answered in %s s; peak memory %d MB\n" \
        "$delay" "$answered" $((peak / 1024))
    worst=$(awk -v w="$worst" -v a="$answered" 'BEGIN { print (a == "never" || a > w) ? a : w }')
done
verdict=$(awk -v w="$worst" -v g="$goal_seconds" 'BEGIN { print (w != "never" && w <= g) ? "met" : "MISSED" }')
echo "  slowest answer: $worst s (goal at most $goal_seconds s: $verdict)"
