#!/usr/bin/env bash
# The window's start: wall time from process start to the main window shown, for
# quendal-linearization beside an empty Qt window of the same size (bench/bare_window.cpp), both
# quitting once the event loop has shown their window, on Qt's offscreen platform or (PLATFORM=xcb)
# on a private Xvfb display. Runs them RUNS times in turn and prints the medians and their ratio
# (goal: at most 1.3 times the bare window), then how many file lookups (access, faccessat) each
# start makes, where strace is installed. Builds both with PRESET (release unless told) first.
#   bench/window_start.sh     PLATFORM=xcb bench/window_start.sh     RUNS=50 PRESET=dev ...
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-30}
preset=${PRESET:-release}
platform=${PLATFORM:-offscreen}
goal_times_bare=1.3

if [ "$platform" = xcb ] && [ -z "${QUENDAL_BENCH_XVFB:-}" ]; then
    QUENDAL_BENCH_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target quendal-linearization bare_window -j2 >/dev/null
# The presets' build folders: build for dev, build-NAME for the others.
build_dir=$PWD/build-$preset
[ "$preset" = dev ] && build_dir=$PWD/build
window=$build_dir/bin/quendal-linearization
bare=$build_dir/bench-bin/bare_window

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=$platform QUENDAL_QUIT_AFTER_SHOW=1

now_us() { local t=$EPOCHREALTIME; echo $((10#${t/./})); }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk "BEGIN { print (($1) ? \"met\" : \"MISSED\") }"; }

# Once each first: the libraries, fonts and icon themes come from the page cache from then on.
"$bare" 2>/dev/null
"$window" 2>/dev/null
: >"$work/bare.us"
: >"$work/window.us"
for ((i = 0; i < runs; i++)); do
    start=$(now_us)
    "$bare" 2>/dev/null
    echo $(($(now_us) - start)) >>"$work/bare.us"
    start=$(now_us)
    "$window" 2>/dev/null
    echo $(($(now_us) - start)) >>"$work/window.us"
done
bare_us=$(median <"$work/bare.us")
window_us=$(median <"$work/window.us")
times_bare=$(ratio "$window_us" "$bare_us")

echo "Start to shown window, $platform ($runs runs each, medians, $preset build):"
printf "  %-22s %8s ms\n" "bare Qt window" "$(ms "$bare_us")" quendal-linearization "$(ms "$window_us")"
echo "  quendal-linearization / bare window: ${times_bare}x" \
    "(goal at most ${goal_times_bare}x: $(verdict "$times_bare <= $goal_times_bare"))"

if command -v strace >/dev/null; then
    lookups() {
        strace -f -c -e trace=access,faccessat,faccessat2 -o "$work/strace" "$1" >/dev/null 2>&1
        awk '$NF ~ /^(access|faccessat|faccessat2)$/ { n += $4 } END { print n + 0 }' "$work/strace"
    }
    echo "  file lookups (access, faccessat) per start: bare window $(lookups "$bare")," \
        "quendal-linearization $(lookups "$window")"
fi
