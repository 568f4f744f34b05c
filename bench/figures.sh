#!/usr/bin/env bash
# Every figure bench/README.md quotes against its anchor, in one run: the converter against cp
# (one 964-row file; batches of 1,000 and 5,000 files), the chart's patch order against the
# chart it is made for, and the window's start against a bare Qt window, offscreen and on a
# private Xvfb display, and how soon the window answers a close with a 60 MB density file. Each
# part says its goal and whether it was met. Takes some minutes.
#   bench/figures.sh        RUNS=100 BATCH_REPEATS=3 bench/figures.sh
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
"$bench/process_check.sh"
echo
"$bench/chart_order.sh"
echo
"$bench/window_start.sh"
echo
PLATFORM=xcb "$bench/window_start.sh"
echo
"$bench/large_file_close.sh"
