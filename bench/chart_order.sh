#!/usr/bin/env bash
# The target chart's patch order against the chart it is for: instructions (callgrind) of
# orderPatches inside `quendal-convert --make-chart chart.pdf` for 33, 65, 129 and 241 steps per
# ink, the share of the whole run (goal at most 10 % at 241 steps), and how the order's count
# grows with the patches. INSTRUMENT and PAPER choose the layout (strip-4.5mm on A4 unless told).
# Builds quendal-convert and its chart writer module optimised (the release preset) first.
#   bench/chart_order.sh        INSTRUMENT=strip-8mm PAPER=A3 bench/chart_order.sh
set -euo pipefail
cd "$(dirname "$0")/.."

instrument=${INSTRUMENT:-strip-4.5mm}
paper=${PAPER:-A4}
goal_percent=10

scripts/setup.sh valgrind
cmake --preset release >/dev/null
cmake --build --preset release --target quendal-convert quendal-chart-writer -j2 >/dev/null
convert=$PWD/build-release/bin/quendal-convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same chart every time: its date and its seed.
export SOURCE_DATE_EPOCH=1767225600 LC_ALL=C.UTF-8

echo "Patch order within --make-chart PDF, $instrument on $paper (instructions, callgrind):"
printf "  %6s %9s %14s %14s %9s\n" steps patches "whole run" orderPatches share
for steps in 33 65 129 241; do
    valgrind --tool=callgrind --callgrind-out-file="$work/out" "$convert" --make-chart \
        "$work/chart.pdf" --steps "$steps" --seed 1 --instrument "$instrument" --paper "$paper" \
        >/dev/null 2>&1
    read -r total order < <(callgrind_annotate --inclusive=yes "$work/out" 2>/dev/null |
        awk '/PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
             /quendal::chart::orderPatches\(/ && !order { gsub(",", "", $1); order = $1 }
             END { print total, order }')
    share=$(awk -v o="$order" -v t="$total" 'BEGIN { printf "%.1f", 100 * o / t }')
    printf "  %6d %9d %14d %14d %8s%%\n" "$steps" $((4 * steps + 4)) "$total" "$order" "$share"
done
echo "  at 241 steps: ${share}% of the run (goal at most ${goal_percent}%:" \
    "$(awk "BEGIN { print ($share <= $goal_percent) ? \"met\" : \"MISSED\" }"))"
